"""The round buttons' action icons, drawn as white shapes with a dark rim and a soft shadow,
so they read on a coloured button face and on a pale card alike. Pictorial icons (a house, a
bulb) stay emoji; these are the ones where a font only offers a boxed keycap."""
from PIL import ImageChops, ImageFilter

from drawing import blank, fill, mask_ellipse, mask_lines, mask_polygon, mask_union, over, rgba, shadow

SIZE = 112
RIM = rgba("#1c2550", 230)
WHITE = rgba("#ffffff")


def _arrow_head(tip, direction, length, half_width):
    """A triangle pointing along direction (+1 right, -1 left) with its tip at tip."""
    x, y = tip
    return [(x, y), (x - direction * length, y - half_width), (x - direction * length, y + half_width)]


def _left_arrow():
    s = SIZE
    return mask_union(mask_lines(s, s, [(40, 56), (92, 56)], 18),
                      mask_polygon(s, s, _arrow_head((16, 56), -1, 38, 32)))


def _triangles(count, direction):
    s = SIZE
    width = 70 / count
    left = (s - width * count) / 2
    masks = []
    for i in range(count):
        x0, x1 = left + i * width, left + (i + 1) * width
        tip, back = (x1, x0) if direction > 0 else (x0, x1)
        masks.append(mask_polygon(s, s, [(tip, 56), (back, 22), (back, 90)]))
    return mask_union(*masks)


def _shuffle():
    s = SIZE
    rising = mask_lines(s, s, [(14, 82), (34, 82), (62, 36), (80, 36)], 11)
    falling = mask_lines(s, s, [(14, 36), (34, 36), (62, 82), (80, 82)], 11)
    heads = [mask_polygon(s, s, _arrow_head((100, y), 1, 26, 20)) for y in (36, 82)]
    return mask_union(rising, falling, *heads)


def _close():
    s = SIZE
    return mask_union(mask_lines(s, s, [(28, 28), (84, 84)], 20), mask_lines(s, s, [(84, 28), (28, 84)], 20))


def _info():
    s = SIZE
    ring = mask_ellipse(s, s, (10, 10, 102, 102))
    hole = mask_ellipse(s, s, (22, 22, 90, 90))
    letter = mask_union(mask_ellipse(s, s, (48, 28, 64, 44)), mask_lines(s, s, [(56, 56), (56, 80)], 15))
    return mask_union(ImageChops.subtract(ring, hole), letter)


SHAPES = {
    "back": _left_arrow,
    "play": lambda: _triangles(1, 1),
    "next": lambda: _triangles(2, 1),
    "prev": lambda: _triangles(2, -1),
    "shuffle": _shuffle,
    "close": _close,
    "info": _info,
}


def drawn_icon(name):
    """The icon of that name: its white shape over a dark rim, lifted by a shadow."""
    shape = SHAPES[name]()
    rim = shape.filter(ImageFilter.MaxFilter(7))
    img = blank(SIZE, SIZE)
    img = over(img, shadow(rim, (0, 3), 3, alpha=0.35))
    img = over(img, fill(rim, RIM))
    return over(img, fill(shape, WHITE))
