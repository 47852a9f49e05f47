"""Small drawing kit for the game's flat art: shapes are drawn four times larger and scaled
down, which gives smooth edges without an anti-aliasing library."""
import math
import os

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

SS = 4  # supersampling factor
EMOJI_FONT = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"
EMOJI_SIZE = 109  # the only size the colour bitmap font holds

_emoji_font = None


def rgba(hex_colour, alpha=255):
    h = hex_colour.lstrip("#")
    return (int(h[0:2], 16), int(h[2:4], 16), int(h[4:6], 16), alpha)


def blank(w, h):
    return Image.new("RGBA", (w, h), (0, 0, 0, 0))


def down(img, w, h):
    return img.resize((w, h), Image.LANCZOS)


def mask_rounded(w, h, r, box=None):
    """Anti-aliased mask (size w x h) of a rounded box; box in final pixels."""
    m = Image.new("L", (w * SS, h * SS), 0)
    x0, y0, x1, y1 = box if box else (0, 0, w, h)
    ImageDraw.Draw(m).rounded_rectangle(
        (x0 * SS, y0 * SS, x1 * SS - 1, y1 * SS - 1), radius=r * SS, fill=255)
    return down(m, w, h)


def mask_ellipse(w, h, box=None):
    m = Image.new("L", (w * SS, h * SS), 0)
    x0, y0, x1, y1 = box if box else (0, 0, w, h)
    ImageDraw.Draw(m).ellipse((x0 * SS, y0 * SS, x1 * SS - 1, y1 * SS - 1), fill=255)
    return down(m, w, h)


def mask_polygon(w, h, points):
    m = Image.new("L", (w * SS, h * SS), 0)
    ImageDraw.Draw(m).polygon([(x * SS, y * SS) for x, y in points], fill=255)
    return down(m, w, h)


def mask_pieslice(w, h, box, start, end):
    m = Image.new("L", (w * SS, h * SS), 0)
    x0, y0, x1, y1 = box
    ImageDraw.Draw(m).pieslice((x0 * SS, y0 * SS, x1 * SS, y1 * SS), start, end, fill=255)
    return down(m, w, h)


def mask_lines(w, h, points, width, closed=False):
    m = Image.new("L", (w * SS, h * SS), 0)
    pts = [(x * SS, y * SS) for x, y in points]
    if closed:
        pts.append(pts[0])
    ImageDraw.Draw(m).line(pts, fill=255, width=int(width * SS), joint="curve")
    r = width * SS / 2
    d = ImageDraw.Draw(m)
    for x, y in pts:
        d.ellipse((x - r, y - r, x + r, y + r), fill=255)
    return down(m, w, h)


def mask_union(*masks):
    out = masks[0]
    for m in masks[1:]:
        out = ImageChops.lighter(out, m)
    return out


def mask_subtract(a, b):
    return ImageChops.subtract(a, b)


def mask_scale(m, factor):
    return m.point(lambda v: int(v * factor))


def vgradient(w, h, top, bottom, stops=None):
    """Vertical gradient; stops = list of (position 0..1, colour) overrides top/bottom."""
    stops = stops or [(0.0, top), (1.0, bottom)]
    col = Image.new("RGBA", (1, h))
    px = col.load()
    for y in range(h):
        t = y / max(1, h - 1)
        for i in range(len(stops) - 1):
            p0, c0 = stops[i]
            p1, c1 = stops[i + 1]
            if p0 <= t <= p1:
                k = 0 if p1 == p0 else (t - p0) / (p1 - p0)
                k = k * k * (3 - 2 * k)  # smoothstep keeps bands invisible
                px[0, y] = tuple(int(c0[j] + (c1[j] - c0[j]) * k) for j in range(4))
                break
    return col.resize((w, h), Image.BILINEAR)


def radial(w, h, inner, outer, cx=None, cy=None, radius=None, power=1.0):
    """Radial gradient from inner at the centre to outer at radius."""
    cx = w / 2 if cx is None else cx
    cy = h / 2 if cy is None else cy
    radius = radius or min(w, h) / 2
    small = 128
    img = Image.new("RGBA", (small, small))
    px = img.load()
    for y in range(small):
        for x in range(small):
            dx = (x + 0.5) / small * w - cx
            dy = (y + 0.5) / small * h - cy
            t = min(1.0, math.hypot(dx, dy) / radius) ** power
            px[x, y] = tuple(int(inner[j] + (outer[j] - inner[j]) * t) for j in range(4))
    return img.resize((w, h), Image.BICUBIC)


def fill(mask, paint):
    """A layer of `paint` (colour tuple or image) cut out by `mask`."""
    w, h = mask.size
    if isinstance(paint, tuple):
        layer = Image.new("RGBA", (w, h), paint)
    else:
        layer = paint.copy()
    a = ImageChops.multiply(layer.getchannel("A"), mask)
    layer.putalpha(a)
    return layer


def over(base, layer, pos=(0, 0)):
    if layer.size != base.size or pos != (0, 0):
        full = blank(*base.size)
        full.paste(layer, pos, layer)
        layer = full
    return Image.alpha_composite(base, layer)


def shadow(mask, offset=(0, 6), blur=8, colour=(40, 20, 10), alpha=0.35):
    w, h = mask.size
    m = Image.new("L", (w, h), 0)
    m.paste(mask, offset)
    m = m.filter(ImageFilter.GaussianBlur(blur))
    return fill(mask_scale(m, alpha), colour + (255,))


def gloss(mask, strength=0.35, height=0.5):
    """White sheen over the top part of a shape."""
    w, h = mask.size
    g = vgradient(w, h, (255, 255, 255, int(255 * strength)), (255, 255, 255, 0),
                  [(0, (255, 255, 255, int(255 * strength))), (height, (255, 255, 255, 0)),
                   (1, (255, 255, 255, 0))])
    return fill(mask, g)


def inset(mask, px):
    """The mask shrunk by px pixels (for rims)."""
    return mask.filter(ImageFilter.MinFilter(px * 2 + 1)) if px > 0 else mask


def outline(mask, px):
    return mask_subtract(mask, inset(mask, px))


def emoji(text, size):
    """An emoji glyph rendered from the colour font and scaled to fit a size x size box."""
    global _emoji_font
    if _emoji_font is None:
        _emoji_font = ImageFont.truetype(EMOJI_FONT, EMOJI_SIZE)
    img = blank(EMOJI_SIZE * 3, EMOJI_SIZE * 2)
    ImageDraw.Draw(img).text((EMOJI_SIZE // 2, EMOJI_SIZE // 3), text, font=_emoji_font,
                             embedded_color=True)
    box = img.getbbox()
    if box is None:
        raise ValueError("emoji has no glyph: %r" % text)
    img = img.crop(box)
    k = size / max(img.size)
    return img.resize((max(1, round(img.width * k)), max(1, round(img.height * k))),
                      Image.LANCZOS)


def paste_center(base, layer, cx, cy):
    return over(base, layer, (int(round(cx - layer.width / 2)), int(round(cy - layer.height / 2))))


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def rounded_star_mask(w, h, cx, cy, r_out, r_in, roundness):
    """A five-point star with softened corners (blur then threshold)."""
    m = mask_polygon(w, h, star_points(cx, cy, r_out, r_in))
    m = m.filter(ImageFilter.GaussianBlur(roundness))
    return m.point(lambda v: 0 if v < 96 else (255 if v > 160 else int((v - 96) * 4)))


def save(img, folder, name):
    path = os.path.join(folder, name + ".png")
    img.save(path, optimize=True)
    return path
