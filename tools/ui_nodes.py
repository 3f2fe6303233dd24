"""Builders of template nodes (rect transforms, images, outlined texts) shared by the template
generators in tools/."""
import json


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


def write_template(path, tree):
    """Writes a template tree as the committed templates are written: one-space indents, text as
    it is, a closing newline."""
    with open(path, "w", encoding="utf-8") as f:
        json.dump(tree, f, indent=1, ensure_ascii=False)
        f.write("\n")
