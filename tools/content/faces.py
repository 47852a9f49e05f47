"""SVG pieces of the character portraits: body, head, hair, face by pose, and the keepsakes.
Everything is placed on a 360 x 360 badge with the head's centre at (180, 158)."""
import math

CX, CY = 180, 158
INK = "#2a1c18"


def _shade(hex_colour, k):
    """Darker (k < 1) or lighter (k > 1) version of a colour."""
    h = hex_colour.lstrip("#")
    rgb = [int(h[i:i + 2], 16) for i in (0, 2, 4)]
    if k < 1:
        rgb = [int(c * k) for c in rgb]
    else:
        rgb = [int(c + (255 - c) * (k - 1)) for c in rgb]
    return "#%02x%02x%02x" % tuple(max(0, min(255, c)) for c in rgb)


def _heart(x, y, s, colour):
    return ('<path d="M{x} {b} C{l} {m} {l2} {t} {x} {t2} C{r2} {t} {r} {m} {x} {b}Z" fill="{c}"/>'
            .format(x=x, b=y + s, m=y - s * 0.1, t=y - s * 0.9, t2=y - s * 0.35,
                    l=x - s * 1.1, l2=x - s * 0.6, r=x + s * 1.1, r2=x + s * 0.6, c=colour))


def _star(x, y, r, colour, points=5):
    pts = []
    for k in range(points * 2):
        a = math.radians(-90 + k * 180 / points)
        rr = r if k % 2 == 0 else r * 0.45
        pts.append("%.1f,%.1f" % (x + rr * math.cos(a), y + rr * math.sin(a)))
    return '<polygon points="%s" fill="%s" stroke="%s" stroke-width="2" stroke-linejoin="round"/>' \
        % (" ".join(pts), colour, _shade(colour, 0.75))


# ---------------------------------------------------------------- body and clothes

def _body(look, skin):
    cloth = look["cloth"]
    wide = {"strongman": 128, "jacket": 112, "chef": 112}.get(look["body"], 104)
    if look.get("child"):
        wide = 90
    top = 262
    dark = _shade(cloth, 0.8)
    out = ['<rect x="%d" y="226" width="44" height="50" rx="16" fill="%s"/>' % (CX - 22, _shade(skin, 0.9))]
    torso = ("M{l} 370 C{l} 300 {l2} {t} {cx} {t} C{r2} {t} {r} 300 {r} 370Z"
             .format(l=CX - wide, l2=CX - wide + 18, r=CX + wide, r2=CX + wide - 18, t=top, cx=CX))
    body = look["body"]
    if body == "strongman":
        # Bare shoulders and arms, a dark vest over the chest.
        out.append('<path d="%s" fill="%s"/>' % (torso, skin))
        out.append('<path d="M%d 370 L%d 282 Q%d 300 %d 300 Q%d 300 %d 282 L%d 370Z" fill="%s"/>'
                   % (CX - 70, CX - 56, CX - 30, CX, CX + 30, CX + 56, CX + 70, cloth))
        for x in (CX - 52, CX + 52):
            out.append('<path d="M%d 318 q%d 14 0 34" stroke="%s" stroke-width="4" fill="none" '
                       'opacity="0.5"/>' % (x, 10 if x < CX else -10, _shade(skin, 0.7)))
        out.append('<path d="M%d 300 L%d 370 M%d 300 L%d 370" stroke="#f2c230" stroke-width="6"/>'
                   % (CX - 40, CX - 44, CX + 40, CX + 44))
        return "".join(out)
    out.append('<path d="%s" fill="%s"/>' % (torso, cloth))
    if body == "hoodie":
        out.append('<path d="M%d %d Q%d 300 %d %d" stroke="%s" stroke-width="14" fill="none"/>'
                   % (CX - 56, top + 6, CX, CX + 56, top + 6, dark))
        out.append('<path d="M%d 288 v34 M%d 288 v34" stroke="#fff" stroke-width="4" stroke-linecap="round"/>'
                   % (CX - 16, CX + 16))
        out.append('<rect x="%d" y="328" width="90" height="40" rx="12" fill="%s"/>' % (CX - 45, dark))
    elif body == "chef":
        out.append('<path d="%s" fill="none" stroke="#d8dde3" stroke-width="3"/>' % torso)
        for dy in (298, 326, 354):
            for dx in (-20, 20):
                out.append('<circle cx="%d" cy="%d" r="5" fill="#c7ccd4"/>' % (CX + dx, dy))
        out.append('<path d="M%d %d l30 26 l30 -26" fill="#e9edf2" stroke="#d8dde3" stroke-width="3"/>'
                   % (CX - 30, top + 2))
        out.append('<path d="M%d %d l26 22 l-26 16 l-26 -16z" fill="#e8384f"/>' % (CX, top + 4))
    elif body == "apron":
        out.append('<path d="M%d 290 h84 v80 h-84z" fill="#fbf6ee" stroke="#e6dccb" stroke-width="3"/>'
                   % (CX - 42))
        out.append('<path d="M%d 290 L%d %d M%d 290 L%d %d" stroke="#fbf6ee" stroke-width="7"/>'
                   % (CX - 40, CX - 30, top, CX + 40, CX + 30, top))
        out.append('<rect x="%d" y="322" width="40" height="24" rx="5" fill="#f0e3cc"/>' % (CX - 20))
    elif body == "dress":
        out.append('<path d="M%d %d q22 22 %d 0 q22 22 44 0" fill="#fff" stroke="#f0f0f0" stroke-width="2"/>'
                   % (CX - 44, top + 4, 44))
        for x, y in ((CX - 50, 320), (CX + 40, 336), (CX - 6, 350), (CX + 64, 300)):
            out.append('<circle cx="%d" cy="%d" r="6" fill="#fff" opacity="0.7"/>' % (x, y))
    elif body == "waistcoat":
        out.append('<path d="M%d %d L%d 370 L%d 370 L%d %d Q%d 290 %d %d Z" fill="#fdfbf5"/>'
                   % (CX - 34, top, CX - 30, CX + 30, CX + 34, top, CX, CX - 34, top))
        out.append('<path d="M%d %d L%d 370 M%d %d L%d 370" stroke="%s" stroke-width="3"/>'
                   % (CX - 34, top, CX - 30, CX + 34, top, CX + 30, dark))
        out.append('<path d="M%d 276 l-22 -12 v24z M%d 276 l22 -12 v24z" fill="#2a4a8a"/>'
                   '<circle cx="%d" cy="276" r="6" fill="#1e3a70"/>' % (CX, CX, CX))
        out.append('<path d="M%d 330 q-14 6 -30 2" stroke="#e0b040" stroke-width="3" fill="none"/>'
                   % (CX + 64))
    elif body == "vest":
        out.append('<path d="M%d %d L%d 370 L%d 370 L%d %d Q%d 300 %d %d Z" fill="#f7f5ef"/>'
                   % (CX - 30, top, CX - 26, CX + 26, CX + 30, top, CX, CX - 30, top))
        for dy in (300, 330, 356):
            out.append('<circle cx="%d" cy="%d" r="4" fill="#c8c2b4"/>' % (CX, dy))
    elif body == "jacket":
        out.append('<path d="M%d %d L%d 330 L%d 370 L%d 370 L%d 330 L%d %d Q%d 296 %d %d Z" fill="%s"/>'
                   % (CX - 30, top, CX - 12, CX - 4, CX + 4, CX + 12, CX + 30, top, CX, CX - 30, top,
                      "#f4f1ea" if look["cloth"] != "#d62f45" else "#222"))
        out.append('<path d="M%d %d L%d 318 L%d 300 M%d %d L%d 318 L%d 300" stroke="%s" stroke-width="5" '
                   'fill="none" stroke-linejoin="round"/>'
                   % (CX - 34, top, CX - 16, CX - 40, CX + 34, top, CX + 16, CX + 40, dark))
    elif body == "cardigan":
        out.append('<path d="M%d %d L%d 370 M%d %d L%d 370" stroke="%s" stroke-width="8"/>'
                   % (CX - 8, top + 10, CX - 8, CX + 8, top + 10, CX + 8, dark))
        for dy in (300, 326, 352):
            out.append('<circle cx="%d" cy="%d" r="5" fill="#ffe3a0"/>' % (CX + 18, dy))
        out.append('<path d="M%d %d q36 26 72 0" stroke="#fff" stroke-width="6" fill="none" '
                   'stroke-dasharray="2 8" stroke-linecap="round"/>' % (CX - 36, top + 4))
    elif body == "suit":
        out.append('<path d="M%d %d L%d 370 L%d 370 L%d %d Q%d 292 %d %d Z" fill="#fff"/>'
                   % (CX - 26, top, CX - 22, CX + 22, CX + 26, top, CX, CX - 26, top))
        out.append('<path d="M%d %d l12 12 l-6 74 l6 12 l6 -12 l-6 -74 l12 -12z" fill="#c0392b"/>'
                   % (CX - 12, top + 2))
        out.append('<path d="M%d %d L%d 340 L%d 370 M%d %d L%d 340 L%d 370" stroke="%s" stroke-width="4" '
                   'fill="none"/>' % (CX - 28, top, CX - 10, CX - 10, CX + 28, top, CX + 10, CX + 10, dark))
    elif body == "tshirt":
        out.append('<path d="M%d %d q28 24 56 0" stroke="%s" stroke-width="6" fill="none"/>'
                   % (CX - 28, top + 2, dark))
        if look.get("prop") == "guitar":  # the guitar's strap
            out.append('<path d="M%d 300 l80 70" stroke="#6b3a1e" stroke-width="10"/>' % (CX - 90))
    elif body == "tank":
        out.append('<path d="M%d %d L%d 370 M%d %d L%d 370" stroke="%s" stroke-width="1"/>'
                   % (CX - 40, top, CX - 40, CX + 40, top, CX + 40, dark))
        out.append('<path d="M%d %d Q%d 330 %d %d" fill="%s"/>' % (CX - 36, top, CX, CX + 36, top, skin))
        out.append('<path d="M%d 350 h80" stroke="#fff" stroke-width="8" opacity="0.8"/>' % (CX - 40))
    return "".join(out)


# ---------------------------------------------------------------- hair and headwear

def _hair_back(look, rx, ry):
    hair, colour = look["hair"], look["hair_colour"]
    if hair == "scarf":
        scarf = look["scarf"]
        out = ['<path d="M%d 300 C%d 200 %d 50 %d 58 C%d 50 %d 200 %d 300 Z" fill="%s"/>'
               % (CX - rx - 30, CX - rx - 34, CX - 60, CX, CX + 60, CX + rx + 34, CX + rx + 30,
                  _shade(scarf, 0.85))]
        return "".join(out)
    if hair == "pigtails":
        out = []
        for side in (-1, 1):
            x = CX + side * (rx + 20)
            out.append('<ellipse cx="%d" cy="%d" rx="30" ry="40" fill="%s"/>' % (x, CY + 20, colour))
            out.append('<circle cx="%d" cy="%d" r="13" fill="%s"/>' % (CX + side * (rx + 4), CY - 14, look["ribbon"]))
        return "".join(out)
    if hair == "beanie":
        return ('<path d="M%d %d Q%d %d %d %d L%d %d Q%d %d %d %d Z" fill="%s"/>'
                % (CX - rx - 6, CY - 20, CX - rx - 10, CY + 70, CX - rx + 10, CY + 80,
                   CX + rx - 10, CY + 80, CX + rx + 10, CY + 70, CX + rx + 6, CY - 20, colour))
    return ""


def _hair_front(look, rx, ry):
    hair, colour = look["hair"], look["hair_colour"]
    top = CY - ry
    dark = _shade(colour, 0.75)
    if hair == "quiff":
        return ('<path d="M{l} {y1} C{l} {y0} {cx0} {t0} {cx} {t1} C{cx2} {t2} {r} {t0} {r} {y1} '
                'C{r2} {y2} {cx3} {y3} {cx4} {y4} C{cx5} {y5} {l2} {y2} {l} {y1}Z" fill="{c}"/>'
                .format(l=CX - rx - 4, r=CX + rx + 4, y0=top - 6, y1=CY - 6, cx0=CX - 50, t0=top - 26,
                        cx=CX + 10, t1=top - 30, cx2=CX + 40, t2=top - 36, r2=CX + rx - 10,
                        y2=CY - 36, cx3=CX + 30, y3=top + 18, cx4=CX - 10, y4=top + 28,
                        cx5=CX - 40, y5=top + 20, l2=CX - rx + 8, c=colour)
                + '<path d="M%d %d q30 -18 64 -8" stroke="%s" stroke-width="5" fill="none" '
                  'stroke-linecap="round"/>' % (CX - 24, top - 2, _shade(colour, 1.6)))
    if hair == "toque":
        return ('<path d="M{l} {y} C{l} {y} {l0} {m} {l1} {m2} C{a} {t} {b} {t} {cx} {t2} C{c} {t} {d} {t} {r1} {m2} '
                'C{r0} {m} {r} {y} {r} {y}Z" fill="#ffffff" stroke="#dfe3e8" stroke-width="3"/>'
                '<rect x="{l}" y="{y}" width="{w}" height="26" rx="8" fill="#f4f6f8" stroke="#dfe3e8" '
                'stroke-width="3"/>'
                .format(l=CX - rx + 6, r=CX + rx - 6, y=top + 8, l0=CX - rx - 30, m=top - 40,
                        l1=CX - rx + 8, m2=top - 64, a=CX - 50, b=CX - 20, t=top - 100, cx=CX,
                        t2=top - 76, c=CX + 20, d=CX + 50, r1=CX + rx - 8, r0=CX + rx + 30,
                        w=2 * (rx - 6))
                + '<path d="M%d %d q-10 26 2 44 M%d %d q10 26 -2 44" stroke="%s" stroke-width="14" '
                  'fill="none" stroke-linecap="round"/>' % (CX - rx + 4, CY - 30, CX + rx - 4, CY - 30, colour))
    if hair == "scarf":
        scarf = look["scarf"]
        out = ['<path d="M%d %d C%d %d %d %d %d %d C%d %d %d %d %d %d Q%d %d %d %d Z" fill="%s"/>'
               % (CX - rx - 12, CY + 10, CX - rx - 14, top - 40, CX + rx + 14, top - 40, CX + rx + 12,
                  CY + 10, CX + rx - 2, CY - 40, CX - rx + 2, CY - 40, CX - rx - 2, CY + 10,
                  CX - rx - 8, CY + 12, CX - rx - 12, CY + 10, scarf),
               '<path d="M%d %d Q%d %d %d %d Q%d %d %d %d" fill="%s"/>'
               % (CX - rx + 6, CY - 34, CX - 20, top + 4, CX + 10, top + 10, CX + 40, top + 20,
                  CX + rx - 10, CY - 30, colour)]
        if look.get("scarf_dots"):
            for x, y in ((CX - 50, top - 6), (CX, top - 18), (CX + 50, top - 6), (CX - rx - 2, CY - 30),
                         (CX + rx + 2, CY - 30)):
                out.append('<circle cx="%d" cy="%d" r="6" fill="#fff" opacity="0.8"/>' % (x, y))
        else:
            out.append('<path d="M%d %d C%d %d %d %d %d %d" stroke="%s" stroke-width="4" fill="none" '
                       'opacity="0.6"/>' % (CX - rx - 4, CY, CX - rx, top - 20, CX + rx, top - 20,
                                             CX + rx + 4, CY, _shade(scarf, 1.4)))
        out.append('<path d="M%d %d q20 22 44 10 q-10 20 -34 26z" fill="%s"/>'
                   % (CX + rx - 24, CY + ry - 12, _shade(scarf, 0.9)))
        return "".join(out)
    if hair == "pigtails":
        return ('<path d="M%d %d C%d %d %d %d %d %d L%d %d Q%d %d %d %d Q%d %d %d %d Q%d %d %d %d Z" fill="%s"/>'
                % (CX - rx - 2, CY - 4, CX - rx, top - 24, CX + rx, top - 24, CX + rx + 2, CY - 4,
                   CX + rx - 10, CY - 30, CX + 30, CY - 50, CX + 10, CY - 38, CX - 10, CY - 52,
                   CX - 30, CY - 38, CX - 50, CY - 54, CX - rx + 10, CY - 30, colour))
    if hair == "bald":
        out = ['<ellipse cx="%d" cy="%d" rx="22" ry="34" fill="%s"/>' % (CX + s * (rx - 4), CY - 4, colour)
               for s in (-1, 1)]
        out.append('<ellipse cx="%d" cy="%d" rx="26" ry="10" fill="#fff" opacity="0.35"/>' % (CX - 20, top + 22))
        return "".join(out)
    if hair == "flatcap":
        cap = look["cap"]
        return ('<ellipse cx="%d" cy="%d" rx="9" ry="20" fill="%s"/>' % (CX - rx + 9, CY - 18, colour)
                + '<ellipse cx="%d" cy="%d" rx="9" ry="20" fill="%s"/>' % (CX + rx - 9, CY - 18, colour)
                + '<path d="M%d %d C%d %d %d %d %d %d C%d %d %d %d %d %d Z" fill="%s"/>'
                % (CX - rx - 6, CY - 40, CX - rx, top - 40, CX + rx + 30, top - 30, CX + rx + 8, CY - 44,
                   CX + 40, CY - 30, CX - 40, CY - 30, CX - rx - 6, CY - 40, cap)
                + '<path d="M%d %d Q%d %d %d %d" stroke="%s" stroke-width="4" fill="none"/>'
                % (CX - rx + 4, CY - 44, CX, top - 6, CX + rx, CY - 50, _shade(cap, 0.7)))
    if hair == "driver_cap":
        cap = look["cap"]
        checks = "".join('<rect x="%d" y="%d" width="12" height="10" fill="#222"/>'
                         % (CX - rx + 6 + 24 * k, CY - 66) for k in range(int((2 * rx - 12) / 24) + 1))
        return ('<ellipse cx="%d" cy="%d" rx="9" ry="20" fill="%s"/>' % (CX - rx + 9, CY - 22, colour)
                + '<ellipse cx="%d" cy="%d" rx="9" ry="20" fill="%s"/>' % (CX + rx - 9, CY - 22, colour)
                + '<path d="M%d %d C%d %d %d %d %d %d Z" fill="%s"/>'
                % (CX - rx - 4, CY - 56, CX - rx, top - 50, CX + rx, top - 50, CX + rx + 4, CY - 56, cap)
                + '<rect x="%d" y="%d" width="%d" height="20" fill="#fff"/>' % (CX - rx + 2, CY - 66, 2 * rx - 4)
                + checks
                + '<path d="M%d %d Q%d %d %d %d Z" fill="#222"/>'
                % (CX - rx + 4, CY - 46, CX, CY - 20, CX + rx - 4, CY - 46))
    if hair == "side_part":
        return ('<path d="M%d %d C%d %d %d %d %d %d C%d %d %d %d %d %d C%d %d %d %d %d %d Z" fill="%s"/>'
                % (CX - rx - 2, CY - 8, CX - rx - 6, top - 34, CX + rx + 6, top - 34, CX + rx + 2, CY - 8,
                   CX + rx - 6, CY - 44, CX + 20, top + 22, CX - 24, top + 20, CX - 50, top + 26,
                   CX - rx + 8, CY - 44, CX - rx - 2, CY - 8, colour)
                + '<path d="M%d %d q20 -22 60 -22" stroke="%s" stroke-width="4" fill="none"/>'
                % (CX - 34, top + 6, dark))
    if hair == "curly":
        out = []
        for k in range(11):
            a = math.radians(180 + k * 18)
            out.append('<circle cx="%.0f" cy="%.0f" r="26" fill="%s"/>'
                       % (CX + (rx + 2) * math.cos(a), CY - 14 + (ry + 4) * math.sin(a) * 0.9, colour))
        out.append('<ellipse cx="%d" cy="%d" rx="%d" ry="40" fill="%s"/>' % (CX, top + 14, rx - 10, colour))
        return "".join(out)
    if hair == "beanie":
        cap = look["cap"]
        return ('<path d="M%d %d C%d %d %d %d %d %d Z" fill="%s"/>'
                % (CX - rx - 8, CY - 34, CX - rx, top - 66, CX + rx, top - 66, CX + rx + 8, CY - 34, cap)
                + '<rect x="%d" y="%d" width="%d" height="24" rx="10" fill="%s"/>'
                % (CX - rx - 10, CY - 52, 2 * rx + 20, _shade(cap, 1.3))
                + '<circle cx="%d" cy="%d" r="16" fill="%s"/>' % (CX, top - 46, _shade(cap, 1.5)))
    if hair == "spiky":
        pts = ["%d,%d" % (CX - rx - 4, CY - 10)]
        for k in range(9):
            x = CX - rx + k * (2 * rx) / 8
            pts.append("%.0f,%.0f" % (x - (rx / 8), top - 30 - (8 if k % 2 else 0)))
            pts.append("%.0f,%.0f" % (x, top + 10))
        pts.append("%d,%d" % (CX + rx + 4, CY - 10))
        pts.append("%d,%d" % (CX + rx - 6, CY - 40))
        pts.append("%d,%d" % (CX - rx + 6, CY - 40))
        spikes = '<polygon points="%s" fill="%s" stroke-linejoin="round"/>' % (" ".join(pts), colour)
        if not look.get("band"):
            return spikes
        return spikes + ('<rect x="%d" y="%d" width="%d" height="18" rx="8" fill="%s"/>'
                         % (CX - rx + 2, CY - 56, 2 * rx - 4, look["band"]))
    if hair in ("bob", "long"):
        # Hair framing the face, with a fringe across the forehead; long hair falls on the shoulders.
        end = CY + 54
        crown = end - (end - (top - 18)) / 0.75  # control height that puts the outline's top there
        strands = ""
        if hair == "long":
            strands = "".join('<path d="M%d %d Q%d %d %d 330 L%d 330 Q%d %d %d %d Z" fill="%s"/>'
                              % (x0, CY - 20, x0 - s * 6, CY + 120, x0 - s * 2, x1, x1 + s * 2, CY + 100, x1, CY - 10,
                                 colour)
                              for s, x0, x1 in ((1, CX - rx - 16, CX - rx + 20), (-1, CX + rx + 16, CX + rx - 20)))
        return strands + ('<path d="M{l} {e} C{l2} {t0:.0f} {r2} {t0:.0f} {r} {e} L{ri} {e} C{ri} {m} {cx2} {f} {cx} {f} '
                'C{cx1} {f} {li} {m} {li} {e} Z" fill="{c}"/>'
                .format(l=CX - rx - 16, r=CX + rx + 16, l2=CX - rx - 16, r2=CX + rx + 16, t0=crown,
                        e=end, li=CX - rx + 4, ri=CX + rx - 4, m=CY - 30, f=CY - 36, cx=CX,
                        cx1=CX - 50, cx2=CX + 50, c=colour)
                + '<path d="M%d %d q40 -22 90 -8" stroke="%s" stroke-width="6" fill="none" opacity="0.5" '
                  'stroke-linecap="round"/>' % (CX - 50, top + 4, _shade(colour, 1.5)))
    if hair == "shaved":
        return ('<path d="M%d %d C%d %d %d %d %d %d Q%d %d %d %d Z" fill="%s" opacity="0.35"/>'
                % (CX - rx + 2, CY - 20, CX - rx, top - 4, CX + rx, top - 4, CX + rx - 2, CY - 20,
                   CX, CY - 52, CX - rx + 2, CY - 20, colour))
    return ""


# ---------------------------------------------------------------- face

def _eyes(pose, look, skin):
    child = look.get("child", False)
    dx, ey = (26 if child else 28), CY + 6
    s = 1.15 if child else 1.0
    out = []
    lids = look.get("age") == "old"
    for side in (-1, 1):
        x = CX + side * dx
        if pose in ("Happy", "Special3") and pose == "Happy":
            out.append('<path d="M%d %d q12 -16 24 0" stroke="%s" stroke-width="6" fill="none" '
                       'stroke-linecap="round"/>' % (x - 12, ey + 4, INK))
        elif pose == "Special3":
            out.append(_star(x, ey, 15 * s, "#ffd23f"))
        elif pose == "Love":
            out.append(_heart(x, ey, 12 * s, "#e8384f"))
        elif pose == "Special2":
            out.append('<path d="M%d %d q12 10 24 0" stroke="%s" stroke-width="5" fill="none" '
                       'stroke-linecap="round"/>' % (x - 12, ey, INK))
        elif pose == "Surprised":
            out.append('<circle cx="%d" cy="%d" r="%.0f" fill="#fff" stroke="%s" stroke-width="3"/>'
                       % (x, ey - 2, 14 * s, INK))
            out.append('<circle cx="%d" cy="%d" r="5" fill="%s"/>' % (x, ey - 2, INK))
        else:
            px, py = x, ey
            if pose == "Thoughtful":
                px, py = x + 4, ey - 4
            elif pose == "Shy":
                px, py = x - 3 * side, ey + 4
            out.append('<ellipse cx="%d" cy="%d" rx="%.0f" ry="%.0f" fill="%s"/>'
                       % (px, py, 8 * s, (8 if pose == "Sad" else 11) * s, INK))
            out.append('<circle cx="%d" cy="%d" r="%.1f" fill="#fff"/>' % (px + 3, py - 4, 3 * s))
            if pose == "Angry":
                out.append('<path d="M%d %d L%d %d L%d %d Z" fill="%s"/>'
                           % (x - 14, ey - 16, x + 14, ey - 16, x - 14 * side, ey - 2, skin))
            if look.get("lashes"):
                out.append('<path d="M%d %d l%d -6" stroke="%s" stroke-width="3" stroke-linecap="round"/>'
                           % (px + side * 7, py - 8, side * 6, INK))
        if lids and pose not in ("Happy", "Special2", "Love", "Special3"):
            out.append('<path d="M%d %d q10 -6 20 0" stroke="%s" stroke-width="2.5" fill="none" opacity="0.6"/>'
                       % (x - 10, ey - 16, _shade(skin, 0.6)))
    return "".join(out)


def _brows(pose, look):
    thick = look.get("brows") == "thick"
    colour = _shade(look.get("beard_colour", look.get("hair_colour", INK)), 0.9)
    if look.get("hair") == "scarf":
        colour = _shade(look["hair_colour"], 0.8)
    width = 9 if thick else 5
    y = CY - 20
    out = []
    for side in (-1, 1):
        x = CX + side * 28
        if pose == "Angry":
            a, b = (y - 10, y + 2)
        elif pose == "Sad":
            a, b = (y + 2, y - 8)
        elif pose == "Surprised":
            a, b = (y - 12, y - 12)
        elif pose == "Thoughtful" and side == 1:
            a, b = (y - 14, y - 10)
        else:
            a, b = (y - 4, y - 4)
        # a: outer end, b: inner end.
        out.append('<path d="M%d %d Q%d %d %d %d" stroke="%s" stroke-width="%d" fill="none" '
                   'stroke-linecap="round"/>' % (x + side * 14, a, x, min(a, b) - 6, x - side * 12, b,
                                                 colour, width))
    return "".join(out)


def _mouth(pose, look):
    y = CY + 46
    if look.get("child"):
        y -= 4
    tongue = '<path d="M%d %d q14 -10 28 0 q-14 10 -28 0z" fill="#ff7b8a"/>'
    if pose in ("Happy", "Special3", "Love"):
        return ('<path d="M%d %d Q%d %d %d %d Z" fill="#7a2230"/>' % (CX - 26, y - 4, CX, y + 40, CX + 26, y - 4)
                + tongue % (CX - 14, y + 14)
                + '<path d="M%d %d h40" stroke="#fff" stroke-width="6"/>' % (CX - 20, y - 1))
    if pose == "Sad":
        return ('<path d="M%d %d q18 -14 36 0" stroke="%s" stroke-width="5" fill="none" stroke-linecap="round"/>'
                % (CX - 18, y + 8, INK))
    if pose == "Surprised":
        return '<ellipse cx="%d" cy="%d" rx="12" ry="16" fill="#7a2230"/>' % (CX, y + 6)
    if pose == "Angry":
        return ('<rect x="%d" y="%d" width="44" height="18" rx="8" fill="#fff" stroke="%s" stroke-width="4"/>'
                % (CX - 22, y, INK)
                + '<path d="M%d %d h44" stroke="%s" stroke-width="2"/>' % (CX - 22, y + 9, INK))
    if pose == "Shy":
        return ('<path d="M%d %d q7 6 14 0 q7 6 14 0" stroke="%s" stroke-width="4" fill="none" '
                'stroke-linecap="round"/>' % (CX - 14, y + 4, INK))
    if pose == "Special1":
        return ('<path d="M%d %d Q%d %d %d %d" stroke="%s" stroke-width="5" fill="none" stroke-linecap="round"/>'
                % (CX - 20, y + 4, CX + 6, y + 16, CX + 26, y - 4, INK))
    if pose == "Special2":
        return '<ellipse cx="%d" cy="%d" rx="7" ry="8" fill="#7a2230"/>' % (CX + 4, y + 6)
    if pose == "Thoughtful":
        return ('<path d="M%d %d h22" stroke="%s" stroke-width="5" stroke-linecap="round"/>'
                % (CX - 2, y + 6, INK))
    return ('<path d="M%d %d q20 16 40 0" stroke="%s" stroke-width="5" fill="none" stroke-linecap="round"/>'
            % (CX - 20, y, INK))


MOUSTACHE = "M%d %d q-20 -4 -30 12 q14 -4 30 -2 q16 -2 30 2 q-10 -16 -30 -12z"
HANDLEBAR = ("M%d %d q-24 -8 -40 8 q-12 4 -16 -10 q0 22 20 18 q18 -4 36 -6 q18 2 36 6 "
             "q20 4 20 -18 q-4 14 -16 10 q-16 -16 -40 -8z")


def _beard(look, rx, ry):
    kind = look.get("beard")
    c = look.get("beard_colour")
    if kind == "stubble":
        return ('<path d="M%d %d Q%d %d %d %d" stroke="%s" stroke-width="20" fill="none" opacity="0.25" '
                'stroke-linecap="round"/>' % (CX - rx + 16, CY + 40, CX, CY + ry + 24, CX + rx - 16, CY + 40, c))
    if kind not in ("full", "short"):
        return ""
    # The beard frames the chin and leaves the mouth showing.
    drop = 56 if kind == "full" else 14
    side = 4 if kind == "full" else 12
    return ('<path d="M%d %d Q%d %d %d %d Q%d %d %d %d Q%d %d %d %d Z" fill="%s"/>'
            % (CX - rx + side, CY + 16, CX - rx + 10, CY + ry + drop, CX, CY + ry + drop + 8,
               CX + rx - 10, CY + ry + drop, CX + rx - side, CY + 16, CX, CY + 64, CX - rx + side, CY + 16, c)
            + '<ellipse cx="%d" cy="%d" rx="30" ry="24" fill="%s"/>' % (CX, CY + 56, c))


def _moustache(look):
    kind = look.get("beard")
    y = CY + 32
    if kind in ("moustache", "full", "short"):
        return '<path d="%s" fill="%s"/>' % (MOUSTACHE % (CX, y), _shade(look["beard_colour"], 0.9))
    if kind == "handlebar":
        return '<path d="%s" fill="%s"/>' % (HANDLEBAR % (CX, y), look["beard_colour"])
    return ""


def _glasses(look, pose):
    kind = look.get("glasses")
    if pose == "Special1":
        return ('<path d="M%d %d h%d v8 q-4 22 -26 22 q-20 0 -22 -22 h-8 q-2 22 -22 22 q-22 0 -26 -22 z" '
                'fill="#1a1a2a"/>' % (CX - 56, CY - 8, 112)
                + '<path d="M%d %d l12 -8" stroke="#fff" stroke-width="4" opacity="0.6"/>' % (CX - 44, CY + 6))
    if not kind:
        return ""
    if kind == "half":
        return ('<path d="M%d %d h32 q0 16 -16 16 q-16 0 -16 -16z M%d %d h32 q0 16 -16 16 q-16 0 -16 -16z" '
                'fill="#fff" fill-opacity="0.25" stroke="#7a5a2a" stroke-width="3"/>'
                % (CX - 44, CY + 10, CX + 12, CY + 10)
                + '<path d="M%d %d h24" stroke="#7a5a2a" stroke-width="3"/>' % (CX - 12, CY + 12))
    return ('<circle cx="%d" cy="%d" r="19" fill="#fff" fill-opacity="0.2" stroke="#5a3a2a" stroke-width="4"/>'
            % (CX - 28, CY + 6)
            + '<circle cx="%d" cy="%d" r="19" fill="#fff" fill-opacity="0.2" stroke="#5a3a2a" stroke-width="4"/>'
            % (CX + 28, CY + 6)
            + '<path d="M%d %d q9 -6 18 0" stroke="#5a3a2a" stroke-width="4" fill="none"/>' % (CX - 9, CY + 4))


def _cheeks(pose, look, rx):
    strong = pose in ("Shy", "Love")
    alpha = 0.55 if strong else (0.3 if look.get("child") or look.get("lashes") else 0.0)
    if pose == "Angry":
        return ('<ellipse cx="%d" cy="%d" rx="%d" ry="30" fill="#e8384f" opacity="0.18"/>'
                % (CX, CY - 40, rx - 10))
    if not alpha:
        return ""
    return "".join('<ellipse cx="%d" cy="%d" rx="15" ry="9" fill="#ff6f7f" opacity="%.2f"/>'
                   % (CX + s * (rx - 26), CY + 32, alpha) for s in (-1, 1))


def _wrinkles(look, skin):
    if look.get("age") != "old":
        return ""
    c = _shade(skin, 0.72)
    return ('<path d="M%d %d q14 -5 28 0 M%d %d q18 -6 36 0" stroke="%s" stroke-width="3" fill="none" '
            'opacity="0.7" stroke-linecap="round"/>' % (CX - 14, CY - 46, CX - 18, CY - 56, c))


def _face(look, pose, skin, rx, ry):
    nose = ('<path d="M%d %d q-8 14 2 18" stroke="%s" stroke-width="4" fill="none" stroke-linecap="round"/>'
            % (CX + 2, CY + 16, _shade(skin, 0.7)))
    if look.get("age") or look["hair"] in ("shaved", "driver_cap", "flatcap"):
        nose = '<ellipse cx="%d" cy="%d" rx="11" ry="9" fill="%s"/>' % (CX, CY + 30, _shade(skin, 0.88))
    tear = ""
    if pose == "Sad":
        tear = ('<path d="M%d %d q-8 12 0 18 q8 -6 0 -18z" fill="#7cc8ff" stroke="#4a9ee0" stroke-width="1.5"/>'
                % (CX - 34, CY + 18))
    return (_cheeks(pose, look, rx) + _wrinkles(look, skin) + _eyes(pose, look, skin) + _brows(pose, look)
            + _beard(look, rx, ry) + nose + _mouth(pose, look) + _moustache(look) + _glasses(look, pose) + tear)


def _head(look, skin, rx, ry):
    ears = "".join('<ellipse cx="%d" cy="%d" rx="13" ry="18" fill="%s"/>' % (CX + s * (rx - 2), CY + 10,
                                                                             _shade(skin, 0.93))
                   for s in (-1, 1))
    jaw = 10 if look["body"] == "strongman" else 0
    head = ('<path d="M{l} {cy} C{l} {t} {r} {t} {r} {cy} C{r} {b} {cx2} {bb} {cx} {bb} C{cx1} {bb} {l} {b} {l} {cy}Z" '
            'fill="{s}"/>'.format(l=CX - rx, r=CX + rx, cy=CY, t=CY - ry * 1.33, b=CY + ry * 0.75 + jaw,
                                  bb=CY + ry, cx=CX, cx1=CX - rx * 0.45, cx2=CX + rx * 0.45, s=skin))
    shade = ('<ellipse cx="%d" cy="%d" rx="%d" ry="%d" fill="#fff" opacity="0.12"/>'
             % (CX - 18, CY - 30, rx * 0.55, ry * 0.45))
    return ears + head + shade


def _prop(look):
    kind = look.get("prop")
    x, y = 262, 292
    if kind == "pencil":
        return ('<g transform="rotate(-30 %d %d)"><rect x="%d" y="%d" width="22" height="86" rx="4" fill="#ffc233"/>'
                '<rect x="%d" y="%d" width="22" height="14" fill="#ff8aa0"/><path d="M%d %d l11 22 l11 -22z" '
                'fill="#f3d6a8"/><path d="M%d %d l3 6 l3 -6z" fill="#333"/></g>'
                % (x, y, x - 11, y - 60, x - 11, y - 60, x - 11, y + 26, x - 3, y + 42))
    if kind == "rolling_pin":
        return ('<g transform="rotate(-35 %d %d)"><rect x="%d" y="%d" width="100" height="30" rx="14" '
                'fill="#d9a066"/><rect x="%d" y="%d" width="28" height="12" rx="6" fill="#b07a44"/>'
                '<rect x="%d" y="%d" width="28" height="12" rx="6" fill="#b07a44"/></g>'
                % (x, y, x - 50, y - 15, x - 76, y - 6, x + 48, y - 6))
    if kind == "cup":
        return ('<path d="M%d %d h52 l-6 46 h-40z" fill="#fff" stroke="#c8b8a8" stroke-width="3"/>'
                '<path d="M%d %d q22 0 14 22 q-6 8 -14 6" stroke="#c8b8a8" stroke-width="6" fill="none"/>'
                '<path d="M%d %d q6 -12 0 -22 M%d %d q6 -12 0 -22" stroke="#fff" stroke-width="4" fill="none" '
                'opacity="0.8" stroke-linecap="round"/>'
                % (x - 26, y, x + 24, y + 8, x - 8, y - 6, x + 8, y - 6))
    if kind == "balloon":
        return ('<path d="M%d %d q-8 40 4 70" stroke="#888" stroke-width="2" fill="none"/>'
                '<ellipse cx="%d" cy="%d" rx="30" ry="36" fill="#ff5fa2"/><path d="M%d %d l-6 10 h12z" fill="#ff5fa2"/>'
                '<ellipse cx="%d" cy="%d" rx="8" ry="12" fill="#fff" opacity="0.5"/>'
                % (x + 4, y - 10, x + 4, y - 50, x + 4, y - 16, x - 6, y - 62))
    if kind == "clock":
        return ('<path d="M%d %d q-10 -30 -2 -50" stroke="#e0b040" stroke-width="4" fill="none"/>'
                '<circle cx="%d" cy="%d" r="30" fill="#f2c230" stroke="#b8860b" stroke-width="4"/>'
                '<circle cx="%d" cy="%d" r="22" fill="#fffbea"/><path d="M%d %d v-14 M%d %d l10 6" '
                'stroke="#333" stroke-width="4" stroke-linecap="round"/>'
                % (x - 8, y - 30, x, y, x, y, x, y, x, y))
    if kind == "melon":
        return ('<path d="M%d %d a44 44 0 0 0 88 0z" fill="#3d9a3d"/><path d="M%d %d a36 36 0 0 0 72 0z" '
                'fill="#ff5a5f"/>%s' % (x - 44, y - 16, x - 36, y - 16,
                                         "".join('<ellipse cx="%d" cy="%d" rx="3" ry="5" fill="#222"/>'
                                                 % (x + dx, y + dy) for dx, dy in ((-16, -4), (0, 6), (16, -4)))))
    if kind == "taxi":
        return ('<rect x="%d" y="%d" width="84" height="34" rx="10" fill="#f2c230"/>'
                '<path d="M%d %d l10 -18 h40 l10 18z" fill="#f2c230"/><path d="M%d %d l6 -12 h12 v12z M%d %d v-12 h12 l6 12z" '
                'fill="#bfe3ff"/><circle cx="%d" cy="%d" r="9" fill="#333"/><circle cx="%d" cy="%d" r="9" fill="#333"/>'
                % (x - 42, y, x - 30, y, x - 24, y - 2, x + 2, y - 2, x - 22, y + 34, x + 22, y + 34))
    if kind == "teapot":
        return ('<ellipse cx="%d" cy="%d" rx="34" ry="26" fill="#fff" stroke="#8c6ad9" stroke-width="4"/>'
                '<path d="M%d %d q24 -6 28 -26" stroke="#8c6ad9" stroke-width="8" fill="none" stroke-linecap="round"/>'
                '<circle cx="%d" cy="%d" r="7" fill="#8c6ad9"/><circle cx="%d" cy="%d" r="6" fill="#e8559f"/>'
                % (x, y, x + 28, y - 2, x, y - 28, x - 10, y))
    if kind == "bag":
        return ('<rect x="%d" y="%d" width="56" height="56" rx="6" fill="#ff8a3d"/>'
                '<path d="M%d %d q0 -26 18 -26 q18 0 18 26" stroke="#b0603a" stroke-width="5" fill="none"/>'
                % (x - 28, y - 20, x - 18, y - 20))
    if kind == "mic":
        return ('<g transform="rotate(25 %d %d)"><rect x="%d" y="%d" width="14" height="60" rx="5" fill="#333"/>'
                '<circle cx="%d" cy="%d" r="18" fill="#aab" stroke="#666" stroke-width="3"/></g>'
                % (x, y, x - 7, y - 10, x, y - 22))
    if kind == "guitar":
        return ('<g transform="rotate(35 %d %d)"><rect x="%d" y="%d" width="12" height="90" fill="#6b3a1e"/>'
                '<ellipse cx="%d" cy="%d" rx="30" ry="36" fill="#d9822b"/><circle cx="%d" cy="%d" r="9" fill="#3a200e"/></g>'
                % (x, y, x - 6, y - 90, x, y + 10, x, y + 4))
    if kind == "sticks":
        return ('<path d="M%d %d l70 -60 M%d %d l70 -40" stroke="#e2b26a" stroke-width="8" stroke-linecap="round"/>'
                % (x - 40, y + 30, x - 44, y + 10))
    if kind == "club":
        return ('<g transform="rotate(-20 %d %d)"><path d="M%d %d q-18 -60 -6 -110 h36 q12 50 -6 110z" '
                'fill="#a0522d" stroke="#6b3418" stroke-width="3"/><rect x="%d" y="%d" width="28" height="12" '
                'rx="4" fill="#6b3418"/></g>' % (x, y, x - 12, y + 40, x - 14, y - 74))
    return ""


def figure(look, pose, skin):
    rx, ry = look["head"]
    return (_hair_back(look, rx, ry) + _body(look, skin) + _head(look, skin, rx, ry)
            + _face(look, pose, skin, rx, ry) + _hair_front(look, rx, ry))


def avatar_face(look, skin, rx, ry):
    """The avatar editor's bare head and shoulders, smiling; hair goes over it."""
    return _body(look, skin) + _head(look, skin, rx, ry) + _face(look, "Normal", skin, rx, ry)


def hair_only(look, rx, ry):
    return _hair_front(look, rx, ry)


def keepsake(look):
    """The character's own object, drawn over the badge's lower right."""
    return _prop(look)


def storybook(pose):
    """The narrator: an open storybook whose pages make a face."""
    look = {"hair_colour": "#5a3a8a", "lashes": False}
    book = ('<path d="M60 130 Q120 100 180 126 Q240 100 300 130 L300 290 Q240 262 180 288 Q120 262 60 290Z" '
            'fill="#6a3fc0"/>'
            '<path d="M72 128 Q124 104 178 130 L178 276 Q124 252 72 274Z" fill="#fffaf0"/>'
            '<path d="M182 130 Q236 104 288 128 L288 274 Q236 252 182 276Z" fill="#fff4e0"/>'
            '<path d="M180 128 V288" stroke="#d8c8a8" stroke-width="4"/>')
    lines = "".join('<path d="M%d %d q26 -8 52 0" stroke="#d8c8a8" stroke-width="3" fill="none"/>'
                    % (x, y) for x in (92, 210) for y in (240, 254))
    # The face sits across the two pages.
    global CY
    saved = CY
    CY = 176
    try:
        face = (_eyes(pose, look, "#fffaf0") + _brows(pose, look) + _mouth(pose, look)
                + _glasses(look, pose))
        if pose in ("Shy", "Love"):
            face = _cheeks(pose, look, 96) + face
    finally:
        CY = saved
    ribbon = '<path d="M230 282 v50 l12 -12 l12 12 v-54" fill="#e8384f"/>'
    return book + lines + ribbon + face


def pose_marks(pose, child=False):
    """Little signs around the head that make a pose readable at a glance."""
    if pose == "Love":
        return _heart(292, 92, 16, "#e8384f") + _heart(318, 136, 10, "#ff6f8f")
    if pose == "Thoughtful":
        return ('<circle cx="272" cy="96" r="7" fill="#fff" opacity="0.9"/>'
                '<circle cx="292" cy="74" r="11" fill="#fff" opacity="0.9"/>'
                '<ellipse cx="314" cy="46" rx="22" ry="16" fill="#fff" opacity="0.9"/>')
    if pose == "Angry":
        return ('<path d="M276 70 q10 10 0 20 M296 70 q-10 10 0 20 M276 70 q10 10 20 0 M276 90 q10 -10 20 0" '
                'stroke="#e8384f" stroke-width="6" fill="none" stroke-linecap="round"/>')
    if pose == "Special2":
        return ('<path d="M262 84 h20 l-20 22 h20 M292 52 h26 l-26 28 h26" stroke="#4a5a9a" stroke-width="6" '
                'fill="none" stroke-linejoin="round" stroke-linecap="round"/>')
    if pose == "Special3":
        return _star(72, 86, 16, "#ffd23f") + _star(296, 70, 12, "#ffe680") + _star(312, 128, 8, "#ffd23f")
    if pose == "Surprised":
        return ('<path d="M82 80 l14 18 M70 108 l20 6 M100 62 l4 22" stroke="#fff" stroke-width="6" '
                'stroke-linecap="round"/>')
    if pose == "Shy":
        return ('<path d="M286 120 q8 -8 0 -16 M300 128 q10 -12 0 -24" stroke="#ff8aa0" stroke-width="4" '
                'fill="none" stroke-linecap="round"/>')
    return ""
