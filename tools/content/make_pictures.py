#!/usr/bin/python3
"""Draws every picture of the game into content/Pictures and lists them in its README.

Usage: make_pictures.py [content_dir]
Deterministic: all scattering uses a fixed seed, so a rebuild gives the same files.
"""
import math
import os
import random
import sys

from PIL import Image, ImageDraw, ImageFilter

from drawing import (blank, down, emoji, fill, gloss, inset, mask_ellipse, mask_lines,
                     mask_pieslice, mask_polygon, mask_rounded, mask_scale, mask_subtract,
                     mask_union, outline, over, paste_center, radial, rgba, rounded_star_mask,
                     save, shadow, vgradient, SS)
import characters
from icons import drawn_icon

CONTENT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
    os.path.dirname(os.path.abspath(__file__)), "..", "..", "content")
OUT = os.path.join(CONTENT, "Pictures")
CATALOG = []  # (group, name, width, height, purpose)
GROUP = ["General"]


def group(title):
    GROUP[0] = title


def emit(img, name, purpose, opaque=False, compact=False):
    # Backgrounds cover the whole screen: no alpha channel keeps them small. Portraits are
    # many and flat-coloured, so a dithered palette looks the same at a fifth of the size.
    if opaque:
        img = img.convert("RGB")
    save(img.quantize(256, Image.LIBIMAGEQUANT, dither=Image.FLOYDSTEINBERG) if compact else img,
         OUT, name)
    CATALOG.append((GROUP[0], name, img.width, img.height, purpose))


# ---------------------------------------------------------------- shared shapes

def plate(w, h, r, top, bottom, rim=None, rim_px=0, lip=0, lip_colour=None,
          shade=True, sheen=0.3, pad=12):
    """A rounded plate with a soft shadow, an optional darker lip under it and a sheen."""
    W, H = w + 2 * pad, h + 2 * pad + lip
    img = blank(W, H)
    body = mask_rounded(W, H, r, (pad, pad, pad + w, pad + h))
    if shade:
        img = over(img, shadow(mask_rounded(W, H, r, (pad, pad, pad + w, pad + h + lip)),
                               (0, max(3, pad // 3)), pad // 2 + 2, alpha=0.3))
    if lip:
        img = over(img, fill(mask_rounded(W, H, r, (pad, pad + lip, pad + w, pad + h + lip)),
                             lip_colour))
    if rim:
        img = over(img, fill(body, rim))
        body_in = inset(body, rim_px)
    else:
        body_in = body
    img = over(img, fill(body_in, vgradient(W, H, top, bottom,
                                            [(0, top), (pad / H, top), ((pad + h) / H, bottom),
                                             (1, bottom)])))
    if sheen:
        img = over(img, gloss(inset(body_in, 4), sheen, 0.45))
    return img


def disc(size, top, bottom, rim=None, rim_px=0, pad=10, sheen=0.35):
    W = size + 2 * pad
    img = blank(W, W)
    body = mask_ellipse(W, W, (pad, pad, pad + size, pad + size))
    img = over(img, shadow(body, (0, pad // 2), pad // 2 + 2, alpha=0.3))
    if rim:
        img = over(img, fill(body, rim))
        body = inset(body, rim_px)
    img = over(img, fill(body, vgradient(W, W, top, bottom)))
    if sheen:
        img = over(img, gloss(inset(body, 3), sheen, 0.5))
    return img


def glow(size, colour, strength=1.0):
    c = rgba(colour)
    return radial(size, size, c[:3] + (int(230 * strength),), c[:3] + (0,), power=0.8)


def rays(size, colour, count=16, alpha=90):
    W = size
    img = blank(W, W)
    m = Image.new("L", (W * 2, W * 2), 0)
    d = ImageDraw.Draw(m)
    c = W
    for i in range(count):
        a0 = 360 / count * i
        d.pieslice((0, 0, 2 * W - 1, 2 * W - 1), a0, a0 + 360 / count / 2, fill=255)
    m = m.resize((W, W), Image.LANCZOS)
    fade = radial(W, W, (255, 255, 255, 255), (255, 255, 255, 0), power=1.3).getchannel("A")
    from PIL import ImageChops
    m = ImageChops.multiply(m, fade)
    return fill(mask_scale(m, alpha / 255), rgba(colour))


def with_icon(base, glyph, frac=0.6, dy=0):
    e = emoji(glyph, int(min(base.size) * frac))
    return paste_center(base, e, base.width / 2, base.height / 2 + dy)


# ---------------------------------------------------------------- pictures

def coin(size=128):
    W = size
    img = blank(W, W)
    pad = size // 16
    body = mask_ellipse(W, W, (pad, pad, W - pad, W - pad))
    img = over(img, shadow(body, (0, 3), 3, alpha=0.35))
    img = over(img, fill(body, vgradient(W, W, rgba("#ffd54a"), rgba("#e08a00"))))
    face = inset(body, size // 12)
    img = over(img, fill(face, vgradient(W, W, rgba("#ffe680"), rgba("#f5a623"))))
    ring = outline(inset(body, size // 12), max(2, size // 40))
    img = over(img, fill(ring, rgba("#c46f00", 160)))
    st = rounded_star_mask(W, W, W / 2, W / 2 + 2, W * 0.25, W * 0.11, 1)
    img = over(img, fill(st, rgba("#d98200")))
    st2 = rounded_star_mask(W, W, W / 2, W / 2, W * 0.25, W * 0.11, 1)
    img = over(img, fill(st2, rgba("#fff2b0")))
    img = over(img, gloss(face, 0.45, 0.45))
    return img


def star(size, full):
    W = size
    img = blank(W, W)
    m = rounded_star_mask(W, W, W / 2, W * 0.53, W * 0.46, W * 0.2, W / 40)
    img = over(img, shadow(m, (0, 3), 3, alpha=0.3))
    if full:
        img = over(img, fill(m, vgradient(W, W, rgba("#ffe45c"), rgba("#ff9d00"))))
        inner = rounded_star_mask(W, W, W / 2, W * 0.53, W * 0.34, W * 0.15, W / 50)
        img = over(img, fill(inner, vgradient(W, W, rgba("#fff3a0"), rgba("#ffc21a"))))
        img = over(img, gloss(inner, 0.4, 0.5))
    else:
        img = over(img, fill(m, rgba("#8a7a9c")))
        inner = rounded_star_mask(W, W, W / 2, W * 0.53, W * 0.36, W * 0.155, W / 50)
        img = over(img, fill(inner, vgradient(W, W, rgba("#cbbfd8"), rgba("#a898b8"))))
    return img


def padlock(size, shackle_lift=0.0, colour_top="#ffd15c", colour_bottom="#f08c00", alpha=1.0):
    W = size
    img = blank(W, W)
    bw, bh = W * 0.7, W * 0.5
    bx, by = (W - bw) / 2, W * 0.42
    lift = shackle_lift * W * 0.16
    sh_w = W * 0.11
    arc_r = bw * 0.32
    pts = []
    cx = W / 2
    top = by - arc_r * 1.25 - lift
    for i in range(0, 181, 10):
        a = math.radians(180 + i)
        pts.append((cx + arc_r * math.cos(a), top + arc_r + arc_r * math.sin(a)))
    left = [(cx - arc_r, by + 4 - (lift if shackle_lift == 0 else 0))]
    right = [(cx + arc_r, by + 4 - lift)]
    shackle = mask_lines(W, W, left + pts + right, sh_w)
    img = over(img, shadow(shackle, (0, 2), 2, alpha=0.25))
    img = over(img, fill(shackle, vgradient(W, W, rgba("#e8e8f0"), rgba("#8d8fa6"))))
    body = mask_rounded(W, W, int(W * 0.09), (bx, by, bx + bw, by + bh))
    img = over(img, shadow(body, (0, 3), 3, alpha=0.35))
    img = over(img, fill(body, vgradient(W, W, rgba(colour_top), rgba(colour_bottom))))
    img = over(img, gloss(inset(body, 2), 0.35, 0.45))
    hole = mask_union(mask_ellipse(W, W, (cx - W * 0.06, by + bh * 0.28, cx + W * 0.06,
                                          by + bh * 0.28 + W * 0.12)),
                      mask_polygon(W, W, [(cx - W * 0.03, by + bh * 0.45),
                                          (cx + W * 0.03, by + bh * 0.45),
                                          (cx + W * 0.045, by + bh * 0.78),
                                          (cx - W * 0.045, by + bh * 0.78)]))
    img = over(img, fill(hole, rgba("#7a3d00", 220)))
    if alpha < 1:
        img.putalpha(mask_scale(img.getchannel("A"), alpha))
    return img


def chest(open_):
    W, H = 360, 320
    img = blank(W, H)
    wood_t, wood_b = rgba("#c8793a"), rgba("#8a4a1c")
    gold_t, gold_b = rgba("#ffe07a"), rgba("#e39a12")
    bx0, bx1, by0, by1 = 40, 320, 150, 290
    base = mask_rounded(W, H, 22, (bx0, by0, bx1, by1))
    if open_:
        g = glow(300, "#fff2a8", 1.0)
        img = paste_center(img, g, W / 2, 135)
        img = over(img, rays(360, "#fff6c0", 14, 70), (0, -40))
        lid = mask_rounded(W, H, 26, (bx0 + 6, 40, bx1 - 6, 110))
        img = over(img, shadow(lid, (0, 4), 5))
        img = over(img, fill(lid, vgradient(W, H, rgba("#7d3f15"), rgba("#a55a26"))))
        img = over(img, fill(mask_rounded(W, H, 8, (bx0 + 6, 88, bx1 - 6, 108)),
                             vgradient(W, H, gold_t, gold_b)))
        inside = mask_rounded(W, H, 16, (bx0 + 4, 118, bx1 - 4, 175))
        img = over(img, fill(inside, rgba("#4a230b")))
        c = coin(70)
        for x, y in [(95, 110), (140, 98), (185, 104), (230, 96), (265, 112), (120, 128),
                     (165, 122), (210, 126), (250, 132)]:
            img = paste_center(img, c, x, y)
    img = over(img, shadow(base, (0, 8), 8))
    img = over(img, fill(base, vgradient(W, H, wood_t, wood_b)))
    for x in (105, 175, 245):
        img = over(img, fill(mask_rounded(W, H, 3, (x - 2, by0 + 8, x + 2, by1 - 8)),
                             rgba("#6d3612", 120)))
    for x0 in (bx0 + 18, bx1 - 48):
        img = over(img, fill(mask_rounded(W, H, 6, (x0, by0, x0 + 30, by1)),
                             vgradient(W, H, gold_t, gold_b)))
    if not open_:
        lid = mask_rounded(W, H, 40, (bx0, 70, bx1, 160))
        img = over(img, shadow(lid, (0, 4), 5))
        img = over(img, fill(lid, vgradient(W, H, rgba("#d98a48"), wood_t)))
        img = over(img, gloss(inset(lid, 3), 0.3, 0.5))
        img = over(img, fill(mask_rounded(W, H, 8, (bx0, 140, bx1, 162)),
                             vgradient(W, H, gold_t, gold_b)))
        for x0 in (bx0 + 18, bx1 - 48):
            img = over(img, fill(mask_rounded(W, H, 6, (x0, 74, x0 + 30, 160)),
                                 vgradient(W, H, gold_t, gold_b)))
    clasp = mask_rounded(W, H, 10, (W / 2 - 26, 135, W / 2 + 26, 200))
    img = over(img, shadow(clasp, (0, 3), 3))
    img = over(img, fill(clasp, vgradient(W, H, gold_t, gold_b)))
    img = over(img, fill(mask_ellipse(W, H, (W / 2 - 8, 160, W / 2 + 8, 176)),
                         rgba("#7a4a00")))
    return img


def jam_jar():
    W, H = 220, 260
    img = blank(W, H)
    body = mask_rounded(W, H, 46, (24, 60, 196, 246))
    img = over(img, shadow(body, (0, 6), 7))
    img = over(img, fill(body, rgba("#ffffff", 110)))
    jam = mask_rounded(W, H, 40, (32, 110, 188, 238))
    img = over(img, fill(jam, vgradient(W, H, rgba("#ff5d73"), rgba("#c2183c"))))
    img = over(img, fill(mask_ellipse(W, H, (44, 130, 84, 150)), rgba("#ffffff", 90)))
    img = over(img, fill(outline(body, 4), rgba("#ffffff", 200)))
    img = over(img, gloss(inset(body, 8), 0.35, 0.35))
    img = over(img, fill(mask_rounded(W, H, 8, (50, 72, 64, 200)), rgba("#ffffff", 110)))
    lid = mask_rounded(W, H, 14, (30, 28, 190, 70))
    img = over(img, shadow(lid, (0, 3), 3))
    img = over(img, fill(lid, vgradient(W, H, rgba("#ff9fb0"), rgba("#e04868"))))
    for x in range(44, 186, 22):
        img = over(img, fill(mask_ellipse(W, H, (x, 36, x + 12, 48)), rgba("#ffffff", 200)))
    img = over(img, gloss(lid, 0.4, 0.5))
    return img


def arrow(colour="#ffffff", w=72, h=104):
    img = blank(w, h)
    pts = [(w / 2, 6), (w - 6, h * 0.48), (w * 0.66, h * 0.48), (w * 0.66, h - 8),
           (w * 0.34, h - 8), (w * 0.34, h * 0.48), (6, h * 0.48)]
    m = mask_polygon(w, h, pts).filter(ImageFilter.GaussianBlur(1.2))
    m = m.point(lambda v: 0 if v < 80 else min(255, (v - 80) * 3))
    img = over(img, shadow(m, (0, 3), 3, alpha=0.4))
    img = over(img, fill(m, rgba(colour)))
    return img


def wheel_image(n, colours, size=800, rim="#7a2bbf", hub="#ffd54a", lamps=True):
    """A wheel of n segments. Segment i spans the clockwise angles 360/n*i .. 360/n*(i+1)
    from the top, so the wheel turned (counter-clockwise) by a degrees shows the segment
    that covers a under a pointer at the top."""
    W = size
    c = W / 2
    R = W / 2 - 20
    img = blank(W, W)
    outer = mask_ellipse(W, W, (20, 20, W - 20, W - 20))
    img = over(img, shadow(outer, (0, 10), 12, alpha=0.4))
    light = tuple(min(255, int(v * 1.35 + 30)) for v in rgba(rim)[:3]) + (255,)
    img = over(img, fill(outer, vgradient(W, W, light, rgba(rim))))
    segs = []
    r = R - 38
    for i in range(n):
        # PIL measures angles clockwise from 3 o'clock.
        a0 = -90 + 360 / n * i
        m = mask_pieslice(W, W, (c - r, c - r, c + r, c + r), a0, a0 + 360 / n)
        top, bottom = colours[i % len(colours)]
        seg = fill(m, radial(W, W, rgba(top), rgba(bottom), radius=r, power=1.4))
        segs.append(seg)
        img = over(img, seg)
    lines = blank(W, W)
    for i in range(n):
        a = math.radians(-90 + 360 / n * i)
        lm = mask_lines(W, W, [(c, c), (c + r * math.cos(a), c + r * math.sin(a))], 6)
        lines = over(lines, fill(lm, rgba("#ffffff", 230)))
    img = over(img, lines)
    img = over(img, fill(outline(mask_ellipse(W, W, (c - r, c - r, c + r, c + r)), 8),
                         rgba("#ffffff", 235)))
    if lamps:
        for i in range(n * 3):
            a = math.radians(-90 + 360 / (n * 3) * (i + 0.5))
            x, y = c + (R - 19) * math.cos(a), c + (R - 19) * math.sin(a)
            img = over(img, fill(mask_ellipse(W, W, (x - 9, y - 9, x + 9, y + 9)),
                                 rgba("#fff6c8")))
    hb = mask_ellipse(W, W, (c - 62, c - 62, c + 62, c + 62))
    img = over(img, shadow(hb, (0, 5), 6, alpha=0.4))
    img = over(img, fill(hb, vgradient(W, W, rgba("#ffe98a"), rgba("#f2a20c"))))
    img = over(img, fill(mask_ellipse(W, W, (c - 40, c - 40, c + 40, c + 40)),
                         vgradient(W, W, rgba("#f5a623"), rgba("#ffe07a"))))
    img = over(img, gloss(hb, 0.4, 0.5))
    return img, segs


def pointer():
    W, H = 130, 170
    img = blank(W, H)
    m = mask_union(mask_ellipse(W, H, (15, 8, 115, 108)),
                   mask_polygon(W, H, [(22, 78), (108, 78), (65, 162)]))
    img = over(img, shadow(m, (0, 5), 5, alpha=0.4))
    img = over(img, fill(m, vgradient(W, H, rgba("#ff6b6b"), rgba("#c41d3a"))))
    img = over(img, fill(mask_ellipse(W, H, (43, 36, 87, 80)), rgba("#ffffff", 235)))
    img = over(img, gloss(m, 0.35, 0.4))
    return img


def button(top, bottom, lip, w=480, h=150):
    return plate(w, h, h // 2 - 6, rgba(top), rgba(bottom), lip=12, lip_colour=rgba(lip),
                 sheen=0.32, pad=14)


def round_button(top, bottom, lip, size=150):
    W = size + 28
    img = blank(W, W + 10)
    body = mask_ellipse(W, W + 10, (14, 14, 14 + size, 14 + size))
    lipm = mask_ellipse(W, W + 10, (14, 24, 14 + size, 24 + size))
    img = over(img, shadow(lipm, (0, 4), 7, alpha=0.3))
    img = over(img, fill(lipm, rgba(lip)))
    img = over(img, fill(body, vgradient(W, W + 10, rgba(top), rgba(bottom))))
    img = over(img, gloss(inset(body, 4), 0.35, 0.45))
    return img


def speech_bubble(tail_x, w=920, h=340):
    """A speech bubble whose tail rises from its top edge at tail_x (0..1 of the width)."""
    W, H = w + 24, h + 90
    top = 78
    img = blank(W, H)
    body = mask_rounded(W, H, 60, (12, top, 12 + w, top + h))
    x = 12 + w * tail_x
    tail = mask_polygon(W, H, [(x - 60, top + 20), (x + 50, top + 20), (x + (20 if tail_x < 0.5 else -20), 6)])
    m = mask_union(body, tail)
    img = over(img, shadow(m, (0, 8), 10, alpha=0.3))
    img = over(img, fill(m, rgba("#5a3b8c")))
    img = over(img, fill(inset(m, 6), vgradient(W, H, rgba("#ffffff"), rgba("#f4ecff"))))
    return img


def background(w, h, stops, shapes, seed, night):
    rnd = random.Random(seed)
    img = vgradient(w, h, None, None, [(p, rgba(c)) for p, c in stops])
    if night:
        # Stars first, so the hills cover the ones that fall low.
        layer = blank(w, h)
        d = ImageDraw.Draw(layer)
        for _ in range(160):
            x, y = rnd.uniform(0, w), rnd.uniform(0, h * 0.7)
            r = rnd.choice([1.2, 1.6, 2.2, 3.0])
            d.ellipse((x - r, y - r, x + r, y + r),
                      fill=(255, 255, 240, rnd.randint(120, 255)))
        img = over(img, layer)
        for _ in range(6):
            x, y = rnd.uniform(60, w - 60), rnd.uniform(80, h * 0.5)
            sp = rounded_star_mask(64, 64, 32, 32, 28, 7, 1)
            img = paste_center(img, glow(90, "#fff6d0", 0.5), x, y)
            img = over(img, fill(sp, rgba("#fffbe6")), (int(x - 32), int(y - 32)))
    # Soft bokeh circles for depth.
    bokeh = blank(w, h)
    d = ImageDraw.Draw(bokeh)
    for _ in range(18):
        x, y = rnd.uniform(0, w), rnd.uniform(0, h)
        r = rnd.uniform(30, 140)
        d.ellipse((x - r, y - r, x + r, y + r), fill=(255, 255, 255, rnd.randint(10, 28)))
    img = over(img, bokeh.filter(ImageFilter.GaussianBlur(10)))
    for kind, args in shapes:
        img = kind(img, *args)
    return img


def sun_or_moon(img, cx, cy, r, colour, halo, crescent=False):
    img = paste_center(img, glow(int(r * 5), halo, 0.7), cx, cy)
    w, h = img.size
    m = mask_ellipse(w, h, (cx - r, cy - r, cx + r, cy + r))
    if crescent:
        m = mask_subtract(m, mask_ellipse(w, h, (cx - r * 0.45, cy - r * 1.05, cx + r * 1.5,
                                                 cy + r * 0.75)))
    return over(img, fill(m, rgba(colour)))


def hills(img, base_y, amp, colour_top, colour_bottom, phase, waves=2.0):
    w, h = img.size
    pts = [(0, h)]
    for i in range(0, 41):
        x = w * i / 40
        y = base_y - amp * math.sin(phase + waves * math.pi * i / 40) \
            - amp * 0.35 * math.sin(phase * 2 + 5.1 * math.pi * i / 40)
        pts.append((x, y))
    pts.append((w, h))
    m = mask_polygon(w, h, pts)
    return over(img, fill(m, vgradient(w, h, rgba(colour_top), rgba(colour_bottom),
                                       [(0, rgba(colour_top)), (base_y / h, rgba(colour_top)),
                                        (1, rgba(colour_bottom))])))


def cloud(w=420, h=200, alpha=235):
    img = blank(w, h)
    parts = [(0.08, 0.45, 0.42, 0.95), (0.25, 0.15, 0.62, 0.9), (0.5, 0.3, 0.85, 0.95),
             (0.65, 0.5, 0.95, 0.95), (0.12, 0.6, 0.9, 0.95)]
    m = mask_union(*[mask_ellipse(w, h, (a * w, b * h, c * w, d * h)) for a, b, c, d in parts])
    img = over(img, shadow(m, (0, 6), 8, colour=(60, 80, 140), alpha=0.15))
    img = over(img, fill(m, vgradient(w, h, (255, 255, 255, alpha), (232, 240, 255, alpha))))
    return img


def clouds_on(img, seed, count, alpha=235):
    rnd = random.Random(seed)
    for _ in range(count):
        k = rnd.uniform(0.5, 1.1)
        c = cloud(int(420 * k), int(200 * k), alpha)
        img = over(img, c, (int(rnd.uniform(-100, img.width - 200)),
                            int(rnd.uniform(80, img.height * 0.45))))
    return img


def candy_scatter(img, seed, glyphs, count, alpha=70):
    rnd = random.Random(seed)
    layer = blank(*img.size)
    for _ in range(count):
        e = emoji(rnd.choice(glyphs), rnd.randint(70, 130)).rotate(rnd.uniform(-30, 30),
                                                                   expand=True,
                                                                   resample=Image.BICUBIC)
        layer = over(layer, e, (rnd.randint(0, img.width - 100), rnd.randint(0, img.height - 100)))
    layer.putalpha(mask_scale(layer.getchannel("A"), alpha / 255))
    return over(img, layer)


# ---------------------------------------------------------------- the catalog

def make_board_pictures():
    group("Word-connect board and letter wheel")
    emit(plate(150, 150, 30, rgba("#fff8ee"), rgba("#f1dcc4"), sheen=0.2, pad=10),
         "tile", "crossword cell before its letter is found (letter drawn by the game)")
    emit(plate(150, 150, 30, rgba("#ffb347"), rgba("#ff7a1a"), rim=rgba("#ffe1a8"), rim_px=4,
               sheen=0.3, pad=10),
         "tile_discovered", "crossword cell once its letter is shown (`backgroundDiscovered`)")
    km = disc(80, rgba("#fff3c4"), rgba("#ffc94a"), pad=8)
    emit(with_icon(km, "🔑", 0.55), "key_marker", "key marker over a key-answer cell (`keyLetterSprite`)")
    emit(coin(128), "coin", "gold coin: prices, coin box, the key cell's coin (`coinSprite`), flying coins")
    emit(coin(64), "coin_small", "small coin for price tags and counters")
    looks = [("normal", "#ffffff", "#ffe3c4", "#f0a45c"), ("correct", "#9cf58a", "#38c24a", "#238a36"),
             ("wrong", "#ff9a8a", "#e8413b", "#a8231f"), ("hint", "#a9d8ff", "#4a9cf0", "#2a64b8"),
             ("dummy", "#e2b6ff", "#a35ce8", "#6b2fb0")]
    for name, top, bottom, rim in looks:
        emit(disc(170, rgba(top), rgba(bottom), rim=rgba(rim), rim_px=6, pad=12),
             "letter_" + name, "wheel letter disc, %s look (letter drawn by the game)" % name)
    W = 780
    wheel = blank(W, W)
    body = mask_ellipse(W, W, (20, 20, W - 20, W - 20))
    wheel = over(wheel, shadow(body, (0, 10), 14, alpha=0.3))
    wheel = over(wheel, fill(body, rgba("#ffffff", 210)))
    wheel = over(wheel, fill(inset(body, 14), radial(W, W, rgba("#ffffff", 120),
                                                     rgba("#ffd9b0", 190), power=1.5)))
    wheel = over(wheel, fill(outline(inset(body, 14), 4), rgba("#f2b880", 200)))
    emit(wheel, "letter_wheel", "the round letter wheel behind the letters; letters sit at r = width / 3.1")
    emit(jam_jar(), "cup", "extra-words cup (a jam jar); shakes when its prize is ready")
    emit(plate(820, 120, 60, rgba("#ffffff", 235), rgba("#fff1e0", 235), sheen=0.0, pad=12),
         "word_plate", "plate above the wheel that shows the traced word")
    dot = mask_ellipse(48, 48, (4, 4, 44, 44))
    emit(fill(dot, rgba("#ff7a1a")), "trace_dot", "round joint of the tracing line")


def make_grid_pictures():
    group("Grid modes (donut, bonza, jelly)")
    def pastry(top, bottom, icing, name, purpose):
        W = 170
        img = disc(150, rgba(top), rgba(bottom), pad=10, sheen=0.0)
        ic = mask_ellipse(W, W, (26, 22, 144, 140))
        wav = ic.filter(ImageFilter.GaussianBlur(3)).point(lambda v: 255 if v > 128 else 0)
        img = over(img, fill(down(wav.resize((W * SS, W * SS)), W, W), rgba(icing)))
        img = over(img, gloss(ic, 0.35, 0.5))
        rnd = random.Random(name)
        for _ in range(10):
            a = rnd.uniform(0, 2 * math.pi)
            rr = rnd.uniform(42, 55)
            x, y = 85 + rr * math.cos(a), 81 + rr * math.sin(a)
            col = rnd.choice(["#ffffff", "#ffe14a", "#5ad1ff", "#7ee07e"])
            sp = mask_lines(W, W, [(x - 4, y - 2), (x + 4, y + 2)], 4)
            img = over(img, fill(sp, rgba(col)))
        emit(img, name, purpose)
    pastry("#f0b070", "#c77a30", "#ffb3cf", "donut_tile", "grid letter tile of the donut modes (`donutSprite`)")
    pastry("#f0b070", "#c77a30", "#8fe38f", "donut_tile_fixed", "donut tile once in place (`fixedDonutSprite`)")
    emit(plate(150, 150, 34, rgba("#9fe7ff"), rgba("#3fa9e8"), rim=rgba("#ffffff"), rim_px=5, pad=10),
         "bonza_tile", "letter tile of the bonza mode")
    emit(plate(150, 150, 34, rgba("#ffe27a"), rgba("#ffae1a"), rim=rgba("#ffffff"), rim_px=5, pad=10),
         "bonza_tile_fixed", "bonza tile once fixed or given (`fixedBonzaSprite`)")
    emit(plate(150, 150, 38, rgba("#ff9ad5", 225), rgba("#d9458f", 225), sheen=0.5, pad=10),
         "jelly_tile", "jelly column tile (translucent)")
    emit(plate(150, 150, 38, rgba("#a8f7a0", 235), rgba("#3cbf5a", 235), sheen=0.5, pad=10),
         "jelly_tile_correct", "jelly tile standing in a right word (`correctSprite`)")
    emit(arrow(), "arrow", "path arrow, points up at angle 0 (the board turns it)")
    emit(arrow("#ffd54a"), "arrow_gold", "highlighted path arrow")
    emit(plate(960, 860, 60, rgba("#ffffff", 70), rgba("#ffffff", 40), sheen=0.0, pad=16),
         "board_plate", "translucent plate behind a grid board")


def make_progress_pictures():
    group("Stars, chest, locks, level select")
    emit(star(128, True), "star_full", "star earned")
    emit(star(128, False), "star_empty", "star not yet earned")
    emit(star(64, True), "star_small", "small star for counters and the star box")
    emit(chest(False), "chest_closed", "prize chest, closed (every 40 levels)")
    emit(chest(True), "chest_open", "prize chest, open with coins")
    emit(padlock(128), "lock", "padlock: mode lock icon, locked level symbol (`lockSymbol`)")
    emit(padlock(128, 1.0), "lock_open", "open padlock")
    for i in range(5):
        emit(padlock(160, min(1.0, i / 3), alpha=1.0 - max(0, i - 3) * 0.5), "unlock_%d" % i,
             "frame %d of the level unlock animation (`unlockSprites`)" % i)
    ub = blank(240, 240)
    ub = over(ub, rays(240, "#fff3b0", 12, 120))
    ub = paste_center(ub, glow(200, "#ffe17a", 0.9), 120, 120)
    emit(ub, "unlock_bg", "burst behind the unlock animation (`unlockBG`)")
    tile_looks = [("normal", "#ffffff", "#e8e2f4", "level tile, not played (tinted by the game)"),
                  ("complete", "#8ff08a", "#2fb24a", "level tile, completed"),
                  ("incomplete", "#ffd36b", "#f39a1e", "level tile, completed with a key answer missed")]
    for name, top, bottom, purpose in tile_looks:
        emit(plate(170, 170, 40, rgba(top), rgba(bottom), sheen=0.3, pad=12, lip=8,
                   lip_colour=rgba("#000000", 50)), "level_tile_" + name, purpose)
    emit(glow(260, "#ffd36b", 1.0), "level_tile_glow", "glow around the current level's tile")
    badge = disc(96, rgba("#fff5d6"), rgba("#ffd98a"), pad=8)
    emit(with_icon(badge, "🎁", 0.62), "symbol_present", "prize level symbol (`presentSymbol`)")
    wheel_small, _ = wheel_image(6, [("#ff8a8a", "#e83e5c"), ("#ffe27a", "#f5a623"),
                                     ("#8ee6ff", "#2f9be8")], 400, lamps=False)
    emit(down(wheel_small, 96, 96), "symbol_wheel", "wheel-of-chance level symbol (`wheelSymbol`)")
    emit(with_icon(badge, "📖", 0.62), "symbol_story", "story level symbol (`storySymbol`)")


def make_wheel_pictures():
    group("Wheel of chance (six segments) and online wheel (eight)")
    colours6 = [("#ffe27a", "#f5a623"), ("#ff9a9a", "#e8415e"), ("#9fe7ff", "#2f9be8"),
                ("#b7f59a", "#3cbf5a"), ("#e2b6ff", "#9b4fe0"), ("#ffc08a", "#f06a1e")]
    wheel, segs = wheel_image(6, colours6)
    emit(wheel, "wheel_chance", "six-segment wheel; segment i covers the clockwise angles "
         "60i..60i+60 from the top, so a turn of a degrees brings segment a/60 under the pointer")
    for i, seg in enumerate(segs):
        emit(seg, "wheel_chance_segment_%d" % i,
             "segment %d alone, same size and place as the wheel (`buttonBGs`, dimmed while spinning)" % i)
    emit(pointer(), "wheel_pointer", "pointer over the top of a wheel, tip down")
    emit(rays(1000, "#fff6c8", 18, 110), "wheel_bg_light", "rotating light rays behind a wheel (`WheelBGLight`)")
    on = disc(34, rgba("#fffbe0"), rgba("#ffd54a"), pad=10, sheen=0.5)
    on = paste_center(glow(54, "#fff3a0", 0.9), on, 27, 27)
    emit(on, "wheel_lamp_on", "rim lamp, lit")
    emit(disc(34, rgba("#b79bd6"), rgba("#7a5aa6"), pad=10, sheen=0.3), "wheel_lamp_off", "rim lamp, dark")
    colours8 = [("#ffe27a", "#f5a623"), ("#ff9a9a", "#e8415e"), ("#9fe7ff", "#2f9be8"),
                ("#b7f59a", "#3cbf5a"), ("#e2b6ff", "#9b4fe0"), ("#ffc08a", "#f06a1e"),
                ("#a0f0e0", "#22b8a0"), ("#ffb6e0", "#e0559f")]
    wheel8, _ = wheel_image(8, colours8, rim="#1f5fbf")
    emit(wheel8, "wheel_fortune", "eight-segment online wheel; segment i covers clockwise 45i..45i+45 from the top")
    emit(plate(130, 130, 28, rgba("#ffffff"), rgba("#f0e6ff"), pad=10),
         "letter_prize_active", "online wheel letter tile, active")
    emit(plate(130, 130, 28, rgba("#c9c0d6", 160), rgba("#a89cb8", 160), pad=10, sheen=0.0),
         "letter_prize_inactive", "online wheel letter tile, inactive")


def gem(size=128):
    W = size
    img = blank(W, W)
    pts = [(W * 0.28, W * 0.18), (W * 0.72, W * 0.18), (W * 0.92, W * 0.4), (W * 0.5, W * 0.9),
           (W * 0.08, W * 0.4)]
    m = mask_polygon(W, W, pts)
    img = over(img, shadow(m, (0, 3), 3, alpha=0.35))
    img = over(img, fill(m, vgradient(W, W, rgba("#c98bff"), rgba("#6a1fc2"))))
    top = mask_polygon(W, W, [(W * 0.28, W * 0.18), (W * 0.72, W * 0.18), (W * 0.92, W * 0.4),
                              (W * 0.08, W * 0.4)])
    img = over(img, fill(top, rgba("#e6c8ff", 200)))
    facet = mask_polygon(W, W, [(W * 0.3, W * 0.4), (W * 0.7, W * 0.4), (W * 0.5, W * 0.88)])
    img = over(img, fill(facet, rgba("#ffffff", 60)))
    img = over(img, fill(mask_polygon(W, W, [(W * 0.32, W * 0.22), (W * 0.46, W * 0.22),
                                             (W * 0.36, W * 0.36), (W * 0.22, W * 0.36)]),
                         rgba("#ffffff", 170)))
    return img


def shield(size=200):
    W, H = size, int(size * 1.15)
    img = blank(W, H)
    pts = [(W * 0.08, H * 0.12), (W * 0.5, H * 0.03), (W * 0.92, H * 0.12), (W * 0.88, H * 0.55),
           (W * 0.5, H * 0.96), (W * 0.12, H * 0.55)]
    m = mask_polygon(W, H, pts).filter(ImageFilter.GaussianBlur(size / 60))
    m = m.point(lambda v: 0 if v < 90 else min(255, (v - 90) * 3))
    img = over(img, shadow(m, (0, 5), 6, alpha=0.35))
    img = over(img, fill(m, vgradient(W, H, rgba("#ffe27a"), rgba("#e39a12"))))
    img = over(img, fill(inset(m, size // 14), vgradient(W, H, rgba("#9fb8ff"), rgba("#3a5fd0"))))
    img = over(img, gloss(inset(m, size // 14), 0.35, 0.45))
    return img


def make_currency_pictures():
    group("Currency, leagues and outcomes")
    emit(shield(), "league_badge", "league shield; the league number is drawn on it by the game")
    emit(gem(128), "zerandi", "league currency (\"tarvix\") icon")
    emit(gem(64), "zerandi_small", "small league currency icon")
    badge = disc(110, rgba("#ffffff"), rgba("#e8ecff"), pad=9)
    for name, glyph, purpose in [("medal_gold", "🥇", "first place"), ("medal_silver", "🥈", "second place"),
                                 ("medal_bronze", "🥉", "third place"), ("vip_badge", "👑", "VIP badge"),
                                 ("word_icon", "📝", "word count icon of the VIP board")]:
        emit(with_icon(badge, glyph, 0.64), name, purpose)
    for name, glyph, colour, purpose in [("outcome_lose", "💔", "#8fa3c8", "outcome picture 0: loss"),
                                         ("outcome_draw", "🤝", "#ffd36b", "outcome picture 1: draw"),
                                         ("outcome_win", "🏆", "#ffe17a", "outcome picture 2: win"),
                                         ("outcome_versus", "⚔️", "#ff8a6b", "outcome picture 3: versus")]:
        img = blank(400, 400)
        img = over(img, rays(400, colour, 14, 110))
        img = paste_center(img, glow(320, colour, 0.8), 200, 200)
        img = paste_center(img, emoji(glyph, 220), 200, 200)
        emit(img, name, purpose)
    for i, glyph in enumerate(["👍", "👏", "🌟", "🎉", "🏆"]):
        img = blank(360, 360)
        img = over(img, rays(360, "#fff3b0", 12, 120))
        img = paste_center(img, glow(300, "#ffd36b", 0.7), 180, 180)
        img = paste_center(img, emoji(glyph, 190), 180, 180)
        emit(img, "bravo_%d" % i, "praise picture %d (`bravoSpriteList`, by found-word count)" % i)
    img = blank(300, 300)
    img = paste_center(img, glow(260, "#9fb8ff", 0.7), 150, 150)
    img = paste_center(img, emoji("✋", 160), 150, 150)
    emit(img, "warning_0", "warning picture 0 (`warningSpriteList`): word already given")


BUTTONS = [("green", "#8af06a", "#2fb24a", "#1f7a33"), ("orange", "#ffc24a", "#ff8a00", "#c45a00"),
           ("blue", "#7ad0ff", "#2a86e8", "#1a56a8"), ("red", "#ff8a8a", "#e8384f", "#a81f33"),
           ("purple", "#d39bff", "#8c43e0", "#5a2299"), ("gray", "#e0dce8", "#a7a0b8", "#6f6882")]

# None: drawn by icons.py, where the emoji font offers only a boxed keycap.
ICONS = [("close", None, "close a popup"), ("back", None, "back"), ("home", "🏠", "home tab / home"),
         ("leaderboard", "🏆", "leaderboard tab"), ("shop", "🛒", "shop tab"),
         ("settings", "⚙️", "settings"), ("sound_on", "🔊", "sound on"), ("sound_off", "🔇", "sound off"),
         ("hint_letter", "💡", "letter hint"), ("hint_word", "🔍", "word hint"),
         ("hint_meaning", "📖", "meaning hint"), ("shuffle", None, "shuffle hint"),
         ("video", "🎬", "rewarded video"), ("share", "📤", "share / ask a friend"),
         ("rate", "⭐", "rate the game"), ("play", None, "play"), ("next", None, "next season page"),
         ("prev", None, "previous season page"), ("gift", "🎁", "presents and daily gift"),
         ("online", "🌐", "online area"), ("story", "📜", "story list"), ("user", "👤", "account"),
         ("sms", "💬", "share by message"), ("wifi_weak", "📶", "weak connection indicator (`Wifi`)"),
         ("lang_fa", "🇮🇷", "mode language: Persian"), ("lang_en", "🇬🇧", "mode language: English"),
         ("hand", "👆", "tutorial pointing hand"), ("info", None, "information"),
         ("sticker", "😀", "sticker picker"), ("spin", "🎡", "spin a wheel"),
         ("dictionary", "📚", "dictionary lookup"), ("answers", "🧮", "answer count help")]


def make_button_pictures():
    group("Buttons and icons")
    for name, top, bottom, lip in BUTTONS:
        emit(button(top, bottom, lip), "button_" + name, "wide pill button, %s (label drawn by the game)" % name)
        emit(button(top, bottom, lip, 260, 120), "button_small_" + name, "short pill button, %s" % name)
    for name, top, bottom, lip in BUTTONS[:4]:
        emit(round_button(top, bottom, lip), "button_round_" + name, "round button, %s (put an icon on it)" % name)
    for name, glyph, purpose in ICONS:
        emit(emoji(glyph, 112) if glyph else drawn_icon(name), "icon_" + name, "icon: " + purpose)
    emit(plate(320, 150, 40, rgba("#ffffff"), rgba("#ffe9cf"), pad=12), "tab_on", "tab button, chosen")
    emit(plate(320, 150, 40, rgba("#c9b6e8"), rgba("#9d86c8"), pad=12, sheen=0.15), "tab_off", "tab button, not chosen")
    emit(glow(300, "#ffe17a", 1.0), "tab_glow", "glow of the shop tab when a gift is due")


def make_panel_pictures():
    group("Panels, popups and bars")
    emit(plate(920, 1180, 64, rgba("#fffaf3"), rgba("#ffeedd"), rim=rgba("#ffffff"), rim_px=8,
               sheen=0.0, pad=20), "panel", "large popup panel (level finish, level select, settings)")
    emit(plate(840, 620, 56, rgba("#fffaf3"), rgba("#ffeedd"), rim=rgba("#ffffff"), rim_px=8,
               sheen=0.0, pad=20), "panel_small", "message popup panel (`SorryPopup` and the like)")
    emit(plate(720, 140, 70, rgba("#ff9ad5"), rgba("#d94591"), lip=10, lip_colour=rgba("#9c2566"),
               pad=14), "panel_header", "ribbon on top of a panel for its title")
    emit(speech_bubble(0.5), "bubble", "speech bubble, tail up at the middle (story and tutorial; speaker above)")
    emit(speech_bubble(0.2), "bubble_l", "speech bubble, tail up at the left (speaker in the left slot)")
    emit(speech_bubble(0.8), "bubble_r", "speech bubble, tail up at the right (speaker in the right slot)")
    emit(plate(1000, 300, 50, rgba("#3a2a5c", 200), rgba("#24183d", 200), sheen=0.0, pad=14),
         "caption_plate", "dark translucent plate for title cards and captions")
    emit(plate(620, 44, 22, rgba("#5a4a78"), rgba("#3e3058"), sheen=0.0, pad=6), "progress_bg", "progress or score bar, empty")
    emit(plate(620, 44, 22, rgba("#ffe27a"), rgba("#ff9d00"), pad=6), "progress_fill", "progress or score bar fill")
    emit(plate(620, 44, 22, rgba("#8af06a"), rgba("#2fb24a"), pad=6), "progress_fill_green", "score bar fill, player ahead")
    emit(plate(800, 120, 36, rgba("#ffffff"), rgba("#f4f0fa"), rim=rgba("#c9b6e8"), rim_px=4,
               sheen=0.0, pad=10), "input_field", "text input field")
    emit(plate(300, 110, 55, rgba("#ffffff", 235), rgba("#fff1e0", 235), sheen=0.0, pad=10),
         "counter_plate", "plate of the coin or star counter")
    for name, top, bottom in [("score_green", "#8af06a", "#2fb24a"), ("score_red", "#ff8a8a", "#e8384f"),
                              ("score_yellow", "#ffe27a", "#f5a623")]:
        emit(plate(300, 160, 40, rgba(top), rgba(bottom), pad=12), name, "score box of the result screen")
    emit(plate(1000, 140, 40, rgba("#ffffff", 235), rgba("#f4eefc", 235), sheen=0.0, pad=10),
         "row_plate", "leaderboard row")
    emit(plate(1000, 140, 40, rgba("#fff1c4"), rgba("#ffd97a"), rim=rgba("#ffb347"), rim_px=4,
               sheen=0.0, pad=10), "row_plate_self", "leaderboard row of the player")
    emit(glow(512, "#fff3b0", 1.0), "glow", "soft glow behind rewards and characters")
    emit(rays(800, "#ffffff", 16, 90), "rays", "light rays behind rewards")


def make_effect_pictures():
    group("Effects")
    sp = blank(64, 64)
    sp = over(sp, fill(rounded_star_mask(64, 64, 32, 32, 30, 12, 1), rgba("#ffffff")))
    emit(sp, "particle_star", "white star particle (tinted by the effect)")
    emit(glow(64, "#ffffff", 1.0), "particle_glow", "soft round particle")
    for i, c in enumerate(["#ff5d73", "#ffd54a", "#4ad0ff", "#7ee07e", "#b26bff"]):
        emit(fill(mask_rounded(28, 16, 4), rgba(c)), "confetti_%d" % i, "confetti piece")
    emit(cloud(), "cloud_1", "drifting cloud")
    emit(cloud(320, 150), "cloud_2", "small drifting cloud")
    W = 160
    sp = blank(W, W)
    for i in range(12):
        a = math.radians(-90 + i * 30)
        x, y = W / 2 + 56 * math.cos(a), W / 2 + 56 * math.sin(a)
        r = 7 + i * 0.9
        sp = over(sp, fill(mask_ellipse(W, W, (x - r, y - r, x + r, y + r)),
                           rgba("#ffffff", 60 + i * 16)))
    emit(sp, "spinner", "loading spinner (turned by the game)")


def logo():
    W = 640
    img = blank(W, W)
    img = paste_center(img, glow(620, "#ffe17a", 0.8), W / 2, W / 2)
    ring = mask_ellipse(W, W, (90, 90, 550, 550))
    img = over(img, shadow(ring, (0, 12), 14, alpha=0.35))
    img = over(img, fill(ring, vgradient(W, W, rgba("#ff9ad5"), rgba("#b3347e"))))
    img = over(img, fill(inset(ring, 22), radial(W, W, rgba("#fffaf3"), rgba("#ffe2c2"))))
    d = disc(120, rgba("#ffb347"), rgba("#ff7a1a"), rim=rgba("#ffe1a8"), rim_px=5)
    pts = []
    for i in range(5):
        a = math.radians(-90 + 72 * i)
        pts.append((W / 2 + 150 * math.cos(a), W / 2 + 150 * math.sin(a)))
    path = mask_lines(W, W, pts[:4], 22)
    img = over(img, fill(path, rgba("#ff7a1a", 200)))
    for x, y in pts:
        img = paste_center(img, d, x, y)
    img = paste_center(img, emoji("🍪", 150), W / 2, W / 2)
    return img


def make_backgrounds():
    group("Backgrounds (1080 x 1920)")
    W, H = 1080, 1920
    day1 = background(W, H, [(0, "#6ec6ff"), (0.55, "#bfe8ff"), (1, "#fff1d6")],
                      [(sun_or_moon, (820, 330, 110, "#fff3a0", "#fff6c8")),
                       (lambda im, s, n: clouds_on(im, s, n), (11, 5)),
                       (hills, (1500, 90, "#9be07a", "#4fb25a", 0.5)),
                       (hills, (1640, 70, "#6fcf62", "#2f9447", 2.2, 3.0))], 1, False)
    emit(day1, "stage_day_1", "day stage: sky, sun, clouds and green hills", opaque=True)
    day2 = background(W, H, [(0, "#ffb3c7"), (0.5, "#ffd9b3"), (1, "#fff4c2")],
                      [(sun_or_moon, (260, 420, 130, "#fffbe0", "#fff0b0")),
                       (lambda im, s, n: clouds_on(im, s, n), (23, 4)),
                       (hills, (1560, 80, "#ffcf8a", "#f0a050", 1.3)),
                       (hills, (1700, 60, "#f5a65b", "#d9793a", 3.0, 2.6))], 2, False)
    emit(day2, "stage_day_2", "day stage: peach sunset sky and warm dunes", opaque=True)
    night1 = background(W, H, [(0, "#0f1440"), (0.6, "#2c2a78"), (1, "#5a3d8c")],
                        [(sun_or_moon, (800, 360, 100, "#fff6d0", "#8fa0ff", True)),
                         (hills, (1560, 90, "#2a2f6e", "#1a1c48", 0.8)),
                         (hills, (1700, 70, "#1e2257", "#10122e", 2.6, 3.0))], 3, True)
    emit(night1, "stage_night_1", "night stage: deep blue sky, crescent moon, stars", opaque=True)
    night2 = background(W, H, [(0, "#081a2e"), (0.55, "#123e5c"), (1, "#2a6d7a")],
                        [(sun_or_moon, (240, 300, 90, "#fffbe8", "#9fe0ff")),
                         (hills, (1600, 80, "#14485a", "#0b2a38", 2.0)),
                         (hills, (1730, 60, "#0d3646", "#061c26", 0.4, 2.4))], 4, True)
    emit(night2, "stage_night_2", "night stage: teal night, full moon, stars", opaque=True)
    menu = background(W, H, [(0, "#ff9ad5"), (0.5, "#ffc2a8"), (1, "#ffe9a8")], [], 5, False)
    menu = candy_scatter(menu, 55, ["🍩", "🍪", "🍬", "🧁", "🍭", "🍯"], 26, 60)
    emit(menu, "bg_menu", "main menu background with faint sweets", opaque=True)
    story = background(W, H, [(0, "#3a2a5c"), (0.6, "#6a4a8c"), (1, "#b07aa8")], [], 6, False)
    emit(story, "bg_story", "story overlay background (dim, warm)", opaque=True)
    online = background(W, H, [(0, "#1f5fbf"), (0.5, "#3f8ae8"), (1, "#7ad0ff")], [], 7, False)
    online = candy_scatter(online, 77, ["🔤", "⭐", "🏆", "💎"], 16, 45)
    emit(online, "bg_online", "online area background", opaque=True)
    splash = background(W, H, [(0, "#ffb347"), (0.5, "#ff8a6b"), (1, "#d94591")], [], 8, False)
    emit(splash, "splash_bg", "start-up screen background", opaque=True)
    emit(logo(), "logo", "game emblem for the start-up screen (no lettering)")


def make_sticker_pictures():
    group("Stickers (online match)")
    packs = [["😀", "😂", "😎", "😡", "😭", "👍"], ["🤔", "😱", "🥳", "😴", "🙄", "👏"],
             ["🍩", "🍪", "🍬", "🧁", "🔥", "💪"]]
    badge = disc(170, rgba("#ffffff"), rgba("#efe8ff"), pad=11)
    for p, pack in enumerate(packs):
        emit(with_icon(badge, pack[0], 0.6), "sticker_pack_%d" % p, "picture of sticker pack %d" % p)
        for i, g in enumerate(pack):
            emit(emoji(g, 180), "sticker_%d_%d" % (p, i), "sticker %d of pack %d" % (i, p), compact=True)


def make_avatar_pictures():
    group("Avatar editor")
    emit(characters.avatar_base(), "avatar_base", "avatar head and shoulders without hair (hair drawn over it, same size)")
    for i, (_, _, kind) in enumerate(characters.HAIRS):
        emit(characters.avatar_hair(i), "hair_%d" % i, "avatar hair %d (%s)" % (i, kind))


def make_character_pictures():
    group("Story characters (`story_<Character>_<Pos>`, every pose of every character)")
    for ch in characters.STORY:
        for pose in characters.POSES:
            emit(characters.portrait(ch, pose), "story_%s_%s" % (ch, pose),
                 "%s, pose %s" % (characters.DESCRIPTION[ch], pose), compact=True)
    cheer = blank(520, 520)
    cheer = over(cheer, rays(520, "#fff3b0", 14, 110))
    cheer = paste_center(cheer, characters.portrait("maziyar", "Special3"), 260, 260)
    for x, y, g in [(80, 110, "🎉"), (440, 100, "✨"), (460, 420, "🎊")]:
        cheer = paste_center(cheer, emoji(g, 90), x, y)
    emit(cheer, "cheer_character", "cheering character of the level-finish popup", compact=True)
    share = background(1080, 1080, [(0, "#ffb347"), (0.5, "#ff8a6b"), (1, "#d94591")], [], 9, False)
    share = paste_center(share, logo(), 540, 500)
    emit(share, "share_card", "picture shared with an invitation (text goes beside it)", opaque=True)
    group("Online characters (`online_char_<index>_<neutral|happy|sad>`, index = `characterIndex`)")
    for i, ch in enumerate(characters.ONLINE):
        for look, pose in [("neutral", "Normal"), ("happy", "Happy"), ("sad", "Sad")]:
            emit(characters.portrait(ch, pose), "online_char_%d_%s" % (i, look),
                 "online character %d (%s), %s" % (i, characters.DESCRIPTION[ch], look), compact=True)


def write_readme():
    lines = ["# Pictures", "",
             "Made by `tools/content/make_pictures.py` (run `tools/content/make_all.sh`); do not edit",
             "by hand. All are PNG with transparency unless they are backgrounds. Letters, numbers and",
             "captions are never part of a picture: the game draws its text over them.", "",
             "Conventions: wheels are drawn unturned with segment 0 starting at the top and the",
             "segments following clockwise; arrows point up; story portraits are",
             "`story_<Character>_<Pos>` with the member names of the story file (every pose of every",
             "character exists); the tutorial guide is Ostad (`story_ostad_*`) with `icon_hand`;",
             "the grid board's stage pictures are `stage_*`, and those meant for night carry \"night\"",
             "in their names.", "",
             "Sources and licences: every shape is drawn by our own scripts. The story and online",
             "characters are vector figures written by `tools/content/characters.py` and",
             "`tools/content/faces.py` and rendered with librsvg (`rsvg-convert`). Icons, stickers",
             "and the little party glyphs use Noto Color Emoji (Debian's fonts-noto-color-emoji,",
             "SIL Open Font License 1.1), which allows embedding its glyphs in pictures.", ""]
    current = None
    for grp, name, w, h, purpose in CATALOG:
        if grp != current:
            lines += ["", "## " + grp, "", "| File | Size | Purpose |", "|---|---|---|"]
            current = grp
        lines.append("| %s.png | %d x %d | %s |" % (name, w, h, purpose))
    with open(os.path.join(OUT, "README.md"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


def main():
    os.makedirs(OUT, exist_ok=True)
    only = set(sys.argv[2:])
    steps = [make_board_pictures, make_grid_pictures, make_progress_pictures, make_wheel_pictures,
             make_currency_pictures, make_button_pictures, make_panel_pictures, make_effect_pictures,
             make_backgrounds, make_sticker_pictures, make_avatar_pictures, make_character_pictures]
    for step in steps:
        if not only or step.__name__ in only:
            step()
    if not only:
        write_readme()


if __name__ == "__main__":
    main()
