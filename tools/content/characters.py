"""Portraits of the story and online characters: a coloured badge, a face whose expression
follows the pose, and each character's own hat, glasses and keepsake so they are told apart at
a glance."""
from PIL import Image

from drawing import (blank, emoji, fill, gloss, inset, mask_ellipse, over, paste_center, rgba,
                     shadow, vgradient, radial)

# In the order of the story's Character enumeration.
STORY = ["maziyar", "ostad", "mandana", "atoosa", "piremard", "hajzabih", "amoo", "narator",
         "pirezan", "customer", "singerA", "singerB", "singerC", "bahador"]
# In the order of the story's Pos enumeration.
POSES = ["Normal", "Thoughtful", "Sad", "Happy", "Shy", "Surprised", "Angry", "Love",
         "Special1", "Special2", "Special3"]
# Characters offered in the online area, by `characterIndex`.
ONLINE = ["maziyar", "mandana", "atoosa", "bahador", "hajzabih", "amoo"]

FACES = {"Normal": "🙂", "Thoughtful": "🤔", "Sad": "😢", "Happy": "😄", "Shy": "😊",
         "Surprised": "😮", "Angry": "😠", "Love": "😍", "Special1": "😎", "Special2": "😴",
         "Special3": "🤩"}

# name: (badge top, badge bottom, hat or None, keepsake, description)
LOOKS = {
    "maziyar": ("#ffc27a", "#ff8a3d", "🧢", "✏️", "Maziyar, the young word-lover"),
    "ostad": ("#8ee6d8", "#2fb0a0", "🎓", "📚", "Ostad, the old pastry master"),
    "mandana": ("#ffb3d9", "#e8559f", "🎀", "☕", "Mandana, who runs the little cafe"),
    "atoosa": ("#fff08a", "#f5c623", "🌸", "🎈", "Atoosa, Maziyar's young cousin"),
    "piremard": ("#c9d6e8", "#7f93b8", "🎩", "🕰️", "the old clockmaker"),
    "hajzabih": ("#b7f59a", "#4fb25a", None, "🍉", "Haj Zabih, the fruit seller of the bazaar"),
    "amoo": ("#9fd0ff", "#3a86e8", None, "🚕", "Amoo, Maziyar's uncle, a taxi driver"),
    "narator": ("#d9c6ff", "#8c6ad9", None, None, "the narrator (a storybook)"),
    "pirezan": ("#e6d0f0", "#b088c8", None, "🫖", "the old lady next door"),
    "customer": ("#dfe6ea", "#9aaab5", None, "🛍️", "a customer"),
    "singerA": ("#ff9a9a", "#e8384f", None, "🎤", "singer A of the street band"),
    "singerB": ("#d39bff", "#8c43e0", None, "🎸", "singer B of the street band"),
    "singerC": ("#8ee6ff", "#2a9be8", None, "🥁", "singer C of the street band"),
    "bahador": ("#e8b08a", "#b0603a", None, "💪", "Bahador, the strongman of the alley"),
}
DESCRIPTION = {k: v[4] for k, v in LOOKS.items()}
# The elders wear reading glasses (not over the sunglasses of Special1).
GLASSES = {"ostad", "piremard", "pirezan"}

SIZE = 360


def portrait(character, pose):
    top, bottom, hat, keepsake, _ = LOOKS[character]
    W = SIZE
    img = blank(W, W)
    badge = mask_ellipse(W, W, (30, 30, W - 30, W - 30))
    img = over(img, shadow(badge, (0, 8), 10, alpha=0.3))
    img = over(img, fill(badge, rgba("#ffffff")))
    inner = inset(badge, 9)
    img = over(img, fill(inner, radial(W, W, rgba(top), rgba(bottom), cy=W * 0.4, power=1.2)))
    img = over(img, gloss(inner, 0.25, 0.4))
    if character == "narator":
        book = emoji("📖", 200)
        img = paste_center(img, book, W / 2, W / 2 + 8)
        mood = {"Happy": "✨", "Sad": "🌧️", "Surprised": "❗", "Love": "💖", "Angry": "⚡",
                "Thoughtful": "💭", "Special2": "🌙"}.get(pose)
        if mood:
            img = paste_center(img, emoji(mood, 80), W * 0.76, W * 0.26)
        return img
    face = emoji(FACES[pose], 196)
    img = paste_center(img, face, W / 2, W / 2 + 14)
    if character in GLASSES and pose != "Special1":
        img = paste_center(img, emoji("👓", 150), W / 2, 178)
    if hat:
        h = emoji(hat, 124)
        img = paste_center(img, h, W / 2 + (18 if hat in ("🎀", "🌸") else 0), 88)
    if keepsake:
        k = emoji(keepsake, 104).rotate(-12, expand=True, resample=Image.BICUBIC)
        img = paste_center(img, k, W * 0.78, W * 0.77)
    return img
