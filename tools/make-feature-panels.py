#!/usr/bin/env python3
"""Writes the small panels that the level map's greeting popups and side buttons open for
features whose screens are not built yet (free gold, piggy bank, season, zones, offers...):
the game's dialog box with a ribbon title in the player's language, the feature's picture on a
glow, an OK button and the close button. Each closes like the back key; a later screen of the
feature replaces its template.

    tools/make-feature-panels.py      rewrites those templates under resources/Prefabs/UI
"""
import os

from ui_nodes import rect, image, text, node, write_template

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "Prefabs", "UI")

# Text ids of the titles (resources/Data/Texts.csv) and of the OK button.
OK = 10088

# template path: (title text id, or {first argument: text id} with "" for any other;
#                 picture sprite, or {first argument: sprite} with "default";
#                 the panel class when it is not the stand-in's)
PANELS = {
    "selectLevel/FreeGoldPanel": (21001, "Map/icon_freegold", None),
    "selectLevel/FreeGold2Panel": (21001, "Map/icon_freegold", None),
    "common/Panels": ({"": 21003, "Regression": 21002, "InstanceZonesReward": 21003, "LifeRunOut": 30308},
                      {"default": "Map/level_box", "Regression": "Gifts/pet", "LifeRunOut": "Icons/heart"}, None),
    "InstanceZones/InstanceZonesPanel": (21004, "Map/icon_zone", None),
    "Vote/VotePanel": (21005, "Gifts/help", None),
    "Season/SeasonPanel": (20070, "Icons/star", None),
    "sign/Sign2Panel": (21012, "Map/icon_sign", "Sign2Panel"),
    "piggyBank/PiggyBankPanel": (21006, "Map/icon_piggy", None),
}


def localized(text_id):
    return {"type": "LocalizedText", "textId": text_id}


def picture_node(key, layers):
    # One sprite filling the picture, or layers: the first fills it, the others are
    # (sprite, size, position) marks on it.
    if isinstance(layers, str):
        return node(key, [rect(stretch=True), image(layers, preserveAspect=True)], active=key == "default")
    marks = [node(str(i), [rect(sizeDelta=[size, size], anchoredPosition=list(pos)), image(sprite)])
             for i, (sprite, size, pos) in enumerate(layers[1:], 1)]
    return node(key, [rect(stretch=True), image(layers[0], preserveAspect=True)], marks, active=key == "default")


def panel(name, title, picture, cls):
    keyed_titles = isinstance(title, dict)
    comp = {"type": cls or "PlaceholderPanel"}
    if not cls:
        if keyed_titles:
            comp["titleTexts"] = title
        else:
            comp["titleText"] = title
    pictures = picture if isinstance(picture, dict) else {"default": picture}
    # A stand-in's title comes from its own table; another class's from its label.
    title_comps = [rect(anchorMin=[0.5, 1], anchorMax=[0.5, 1], anchoredPosition=[0, 60], sizeDelta=[760, 120])]
    title_comps += text("", 80, outline="#7a1010cc", bestFit=True, minSize=40, maxSize=80)
    title_comps[-1]["effectDistance"] = [4, -4]
    if cls:
        title_comps.append(localized(title))
    icons = [picture_node(key, layers) for key, layers in pictures.items()]
    ok_label = node("Text", [rect(stretch=True, offsetMin=[30, 10], offsetMax=[-30, -10])] +
                    text("", 72, outline="#00000080", bestFit=True, minSize=36, maxSize=72) + [localized(OK)])
    return {
        "name": name,
        "components": [rect(stretch=True), image(color="#000000a8", raycastTarget=True), comp],
        "children": [
            node("bg", [rect(sizeDelta=[1300, 1100]), image("UI/panel", imageType="Sliced", raycastTarget=True)], [
                node("ribbon", [rect(anchorMin=[0.5, 1], anchorMax=[0.5, 1], anchoredPosition=[0, 40],
                                     sizeDelta=[1000, 200]), image("UI/title_ribbon", imageType="Sliced")]),
                node("title", title_comps),
                node("glow", [rect(anchoredPosition=[0, 60], sizeDelta=[720, 720]), image("UI/glow", color="#fff2a0")]),
                node("icon", [rect(anchoredPosition=[0, 60], sizeDelta=[440, 440])], icons),
                node("btn_ok", [rect(anchoredPosition=[0, -390], sizeDelta=[500, 190]),
                                image("UI/button_green", imageType="Sliced", raycastTarget=True),
                                {"type": "Button", "transition": "Scale"}], [ok_label]),
                node("btn_close", [rect(anchorMin=[1, 1], anchorMax=[1, 1], anchoredPosition=[-40, -40],
                                        sizeDelta=[150, 150]),
                                   image("Icons/close", preserveAspect=True, raycastTarget=True),
                                   {"type": "Button", "transition": "Scale"}]),
            ]),
        ],
    }


def main():
    for path, (title, picture, cls) in PANELS.items():
        name = os.path.basename(path)
        write_template(os.path.join(ROOT, path + ".json"), panel(name, title, picture, cls), indent=2)


if __name__ == "__main__":
    main()
