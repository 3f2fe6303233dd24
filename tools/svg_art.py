"""Small pieces of the SVG art the generators in tools/ draw: points and wedges on a circle
(angles clockwise from the top), a document around a body, and writing a text resource."""
import math
import os


def point(r, deg, c=256):
    a = math.radians(deg)
    return c + r * math.sin(a), c - r * math.cos(a)


def wedge(r, a0, a1, c=256):
    x0, y0 = point(r, a0, c)
    x1, y1 = point(r, a1, c)
    return f"M{c} {c} L{x0:.1f} {y0:.1f} A{r} {r} 0 0 1 {x1:.1f} {y1:.1f} Z"


def svg(w, h, body, defs=""):
    head = f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
    return head + (f"  <defs>\n{defs}  </defs>\n" if defs else "") + body + "</svg>\n"


def write_text(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
