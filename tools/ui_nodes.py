"""Builders of template nodes (rect transforms, images, outlined texts) shared by the template
generators in tools/."""
import json
import os


def rect(**kw):
    c = {"type": "RectTransform"}
    c.update(kw)
    return c


def image(sprite=None, **kw):
    c = {"type": "Image"}
    if sprite:
        c["sprite"] = sprite
    c.setdefault("raycastTarget", False)
    c.update(kw)
    return c


def text(value, size, color="#ffffff", outline="#00000099", **kw):
    c = {"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": "MiddleCenter",
         "fontStyle": "Bold", "raycastTarget": False}
    c.update(kw)
    out = [c]
    if outline:
        out.append({"type": "Outline", "effectColor": outline, "effectDistance": [3, -3]})
    return out


def node(name, comps, children=None, active=True):
    n = {"name": name, "components": comps}
    if children:
        n["children"] = children
    if not active:
        n["active"] = False
    return n


def label(name, value, size, w, h, pos=(0, 0), **kw):
    return node(name, [rect(sizeDelta=[w, h], anchoredPosition=list(pos))] + text(value, size, **kw))


def ribbon(value="Level 1"):
    """The red title ribbon at the top of a panel, with its outlined caption."""
    return node("title", [rect(anchorMin=[0.5, 1], anchorMax=[0.5, 1], sizeDelta=[980, 210], anchoredPosition=[0, -10]),
                          image("UI/title_ribbon", imageType="Sliced")], [
        # One line, shrunk to the ribbon when the language's title is long.
        label("Text", value, 84, 760, 150, (0, 14), outline="#7a0a14cc", bestFit=True, minSize=40, maxSize=84,
              horizontalOverflow="Overflow")])


def write_template(path, tree, compact=False, indent=1):
    """Writes a template tree as the committed templates are written: text as it is, a closing
    newline, and either one line (compact) or `indent`-space indents."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        if compact:
            json.dump(tree, f, ensure_ascii=False, separators=(",", ":"))
        else:
            json.dump(tree, f, indent=indent, ensure_ascii=False)
        f.write("\n")
