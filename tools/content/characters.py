"""Portraits of the story and online characters, drawn as vector figures and rendered with
librsvg: each has a face, hair, clothes and a keepsake of their own, and the pose changes the
eyes, brows, mouth and the little marks around the head."""
import io
import subprocess

from PIL import Image

import faces

# In the order of the story's Character enumeration.
STORY = ["maziyar", "ostad", "mandana", "atoosa", "piremard", "hajzabih", "amoo", "narator",
         "pirezan", "customer", "singerA", "singerB", "singerC", "bahador"]
# In the order of the story's Pos enumeration.
POSES = ["Normal", "Thoughtful", "Sad", "Happy", "Shy", "Surprised", "Angry", "Love",
         "Special1", "Special2", "Special3"]
# Characters offered in the online area, by `characterIndex`.
ONLINE = ["maziyar", "mandana", "atoosa", "bahador", "hajzabih", "amoo"]

SIZE = 360
INK_BROWN = "#3a2418"
SKIN = {"light": "#f6d2b4", "medium": "#e8b189", "tan": "#c98d64", "deep": "#a96d48"}

# Badge colours, the look of the figure and the words of the picture catalogue.
LOOKS = {
    "maziyar": dict(badge=("#ffc27a", "#ff8a3d"), skin="medium", head=(74, 84), hair="quiff",
                    hair_colour="#2b1d16", body="hoodie", cloth="#3a86e8", prop="pencil",
                    about="Maziyar, the young word-lover"),
    "ostad": dict(badge=("#8ee6d8", "#2fb0a0"), skin="light", head=(78, 84), hair="toque",
                  hair_colour="#d8d8d8", body="chef", cloth="#ffffff", age="old", glasses="round",
                  beard="moustache", beard_colour="#d0d0d0", prop="rolling_pin",
                  about="Ostad, the old pastry master"),
    "mandana": dict(badge=("#ffb3d9", "#e8559f"), skin="light", head=(70, 82), hair="scarf",
                    hair_colour="#3b2418", scarf="#e8559f", body="apron", cloth="#2fa08f",
                    prop="cup", lashes=True, about="Mandana, who runs the little cafe"),
    "atoosa": dict(badge=("#fff08a", "#f5c623"), skin="medium", head=(68, 72), hair="pigtails",
                   hair_colour="#5a3320", ribbon="#ff5fa2", body="dress", cloth="#ff8a3d",
                   prop="balloon", lashes=True, child=True,
                   about="Atoosa, Maziyar's young cousin"),
    "piremard": dict(badge=("#c9d6e8", "#7f93b8"), skin="light", head=(76, 86), hair="bald",
                     hair_colour="#eeeeee", body="waistcoat", cloth="#7a4a2a", age="old",
                     glasses="half", beard="full", beard_colour="#f2f2f2", prop="clock",
                     about="the old clockmaker"),
    "hajzabih": dict(badge=("#b7f59a", "#4fb25a"), skin="tan", head=(80, 86), hair="flatcap",
                     hair_colour="#4a4a4a", cap="#6b5a45", body="vest", cloth="#2e7d4f",
                     beard="short", beard_colour="#8a8a8a", prop="melon", age="middle",
                     about="Haj Zabih, the fruit seller of the bazaar"),
    "amoo": dict(badge=("#9fd0ff", "#3a86e8"), skin="medium", head=(82, 84), hair="driver_cap",
                 hair_colour="#2d2420", cap="#f2c230", body="jacket", cloth="#8a5230",
                 beard="moustache", beard_colour="#2d2420", prop="taxi", age="middle",
                 about="Amoo, Maziyar's uncle, a taxi driver"),
    "narator": dict(badge=("#d9c6ff", "#8c6ad9"), about="the narrator (a storybook)"),
    "pirezan": dict(badge=("#e6d0f0", "#b088c8"), skin="light", head=(74, 82), hair="scarf",
                    hair_colour="#dddddd", scarf="#8c6ad9", scarf_dots=True, body="cardigan",
                    cloth="#b0608a", age="old", glasses="round", prop="teapot",
                    about="the old lady next door"),
    "customer": dict(badge=("#dfe6ea", "#9aaab5"), skin="tan", head=(72, 84), hair="side_part",
                     hair_colour="#5a3a22", body="suit", cloth="#4a5568", prop="bag",
                     about="a customer"),
    "singerA": dict(badge=("#ff9a9a", "#e8384f"), skin="deep", head=(72, 82), hair="curly",
                    hair_colour="#1e1410", body="jacket", cloth="#d62f45", prop="mic",
                    about="singer A of the street band"),
    "singerB": dict(badge=("#d39bff", "#8c43e0"), skin="light", head=(70, 84), hair="beanie",
                    hair_colour="#b5651d", cap="#2d2d5a", body="tshirt", cloth="#6a3fc0",
                    beard="stubble", beard_colour="#b5651d", prop="guitar",
                    about="singer B of the street band"),
    "singerC": dict(badge=("#8ee6ff", "#2a9be8"), skin="medium", head=(74, 80), hair="spiky",
                    hair_colour="#1a2a4a", band="#ffd23f", body="tank", cloth="#1f6fd1",
                    prop="sticks", about="singer C of the street band"),
    "bahador": dict(badge=("#ffd27a", "#d08a1e"), skin="tan", head=(84, 86), hair="shaved",
                    hair_colour="#2a2020", body="strongman", cloth="#3a2a4a", beard="handlebar",
                    beard_colour="#1e1614", brows="thick", prop="club",
                    about="Bahador, the strongman of the alley"),
}
DESCRIPTION = {k: v["about"] for k, v in LOOKS.items()}


def svg(character, pose):
    """The portrait as an SVG document (360 x 360)."""
    look = LOOKS[character]
    top, bottom = look["badge"]
    parts = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 360 360">'
             % (SIZE, SIZE),
             '<defs><radialGradient id="bg" cx="50%%" cy="38%%" r="65%%"><stop offset="0" '
             'stop-color="%s"/><stop offset="1" stop-color="%s"/></radialGradient>'
             '<clipPath id="badge"><circle cx="180" cy="180" r="141"/></clipPath>'
             '<filter id="soft" x="-20%%" y="-20%%" width="140%%" height="140%%">'
             '<feGaussianBlur stdDeviation="6"/></filter></defs>' % (top, bottom),
             '<circle cx="180" cy="188" r="150" fill="#000" opacity="0.25" filter="url(#soft)"/>',
             '<circle cx="180" cy="180" r="150" fill="#fff"/>',
             '<circle cx="180" cy="180" r="141" fill="url(#bg)"/>',
             '<g clip-path="url(#badge)">']
    if character == "narator":
        parts.append(faces.storybook(pose))
    else:
        parts.append(faces.figure(look, pose, SKIN[look["skin"]]))
    parts.append('</g>')
    if character != "narator":
        parts.append(faces.keepsake(look))
    parts.append('<ellipse cx="180" cy="92" rx="104" ry="46" fill="#fff" opacity="0.10"/>')
    parts.append(faces.pose_marks(pose, look.get("child", False)))
    parts.append('</svg>')
    return "\n".join(parts)


# The avatar editor: one face and the hair styles a player puts on it (same size and place).
AVATAR = dict(skin="light", head=(72, 80), body="tshirt", cloth="#4fb2e8", hair="none",
              hair_colour=INK_BROWN)
HAIRS = [("quiff", "#3a2418", "short"), ("curly", "#8a4a1c", "curly"), ("bob", "#e0a830", "bob"),
         ("long", "#1a1a2a", "long"), ("spiky", "#c04a2a", "spiky")]


def _document(body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 360 360">%s</svg>'
            % (SIZE, SIZE, body))


def avatar_base():
    skin = SKIN[AVATAR["skin"]]
    rx, ry = AVATAR["head"]
    return render(_document(faces.avatar_face(AVATAR, skin, rx, ry)))


def avatar_hair(index):
    style, colour, _ = HAIRS[index]
    look = dict(AVATAR, hair=style, hair_colour=colour)
    rx, ry = look["head"]
    return render(_document(faces.hair_only(look, rx, ry)))


def render(svg_text, width=SIZE):
    png = subprocess.run(["rsvg-convert", "--format=png", "--width=%d" % width],
                         input=svg_text.encode("utf-8"), capture_output=True, check=True).stdout
    return Image.open(io.BytesIO(png)).convert("RGBA")


def portrait(character, pose):
    return render(svg(character, pose))
