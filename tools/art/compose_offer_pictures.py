#!/usr/bin/env python3
"""Draws the shop offers' pictures into content/art/ui/ from the cats' own parts, so that each offer shows the cat that
it gives: icon_shop_offer_pearl.svg, icon_shop_offer_fang.svg and the offer window's ui_offer_picture.svg. Run it again
after a change to those cats' heads, ears, eyes, mouths, collars or hats.

A part is placed as the cat's rig places it on the face bone (content/rigs/cat.json), and its ids are prefixed so that
parts drawn from several files do not clash.
"""
import re
from pathlib import Path

ART = Path(__file__).resolve().parents[2] / "content" / "art"


def sprite(path, prefix, transform=""):
    """The SVG file's drawing as a group, its pivot at the group's origin."""
    text = (ART / f"{path}.svg").read_text()
    root = re.search(r"<svg([^>]*)>", text)
    attrs = root.group(1)
    vb = re.search(r'viewBox="([^"]*)"', attrs).group(1)
    keep = " ".join(a for a in re.findall(r'\s([\w-]+="[^"]*")', attrs)
                    if not a.startswith(("xmlns", "viewBox", "data-")))
    body = text[root.end():text.rindex("</svg>")]
    body = re.sub(r'id="([^"]+)"', lambda m: f'id="{prefix}{m.group(1)}"', body)
    body = re.sub(r'url\(#([^)]+)\)', lambda m: f'url(#{prefix}{m.group(1)})', body)
    body = re.sub(r'href="#([^"]+)"', lambda m: f'href="#{prefix}{m.group(1)}"', body)
    x, y, w, h = vb.split()
    return (f'<g transform="{transform}" {keep}><svg x="{x}" y="{y}" width="{w}" height="{h}" viewBox="{vb}" '
            f'overflow="visible">{body}</svg></g>')


def portrait(cat, mouth, hat, at, scale):
    """The cat's face, in the rig's order from the back: collar, far ear, ear, head, eyes, mouth and hat."""
    parts = [sprite(f"cats/{cat}/{cat}_collar", f"{cat}c"),
             sprite(f"cats/{cat}/{cat}_ear", f"{cat}f", "translate(35 -34) rotate(16) scale(-1 1)"),
             sprite(f"cats/{cat}/{cat}_ear", f"{cat}e", "translate(-33 -34) rotate(-14)"),
             sprite(f"cats/{cat}/{cat}_head", f"{cat}h"),
             sprite(f"cats/{cat}/{cat}_eyes", f"{cat}y"),
             sprite(mouth, f"{cat}m")]
    if hat:
        parts.append(sprite(f"cats/{cat}/{cat}_hat", f"{cat}t"))
    return f'<g transform="translate({at[0]} {at[1]}) scale({scale})">' + "".join(parts) + "</g>"

FISH = ('<g id="fish" stroke="#3b2540" stroke-width="5"><path d="M16 0l28-20q-8 20 0 40z" fill="#ff9a3c"/>'
        '<path d="M-40 0q28-40 64 0-36 40-64 0z" fill="#ffd23f"/>'
        '<path d="M-12-9q8 9 0 18" fill="none" stroke="#e88a1a" stroke-width="4"/>'
        '<circle cx="-23" cy="-3" r="3.5" fill="#3b2540" stroke="none"/></g>')
SPARKLE = '<path id="sparkle" d="M0-14q3 11 14 14-11 3-14 14-3-11-14-14 11-3 14-14z" fill="#fff6c8"/>'


def heap(count_back):
    # The fish lie in two rows, the back row higher, as a heap under the cat's chin.
    back = [(-84, 60, -24), (-36, 54, 12), (36, 56, -10), (84, 62, 22)][:count_back]
    front = [(-58, 88, 8), (0, 84, -6), (58, 90, 14)]
    return "".join(f'<use href="#fish" transform="translate({x} {y}) rotate({r})"/>' for x, y, r in back + front)

HOURGLASS = ('<g transform="translate(100 -78) rotate(12)" stroke="#3b2540" stroke-width="6">'
             '<circle r="34" fill="#fff6e3"/>'
             '<path d="M-13-19h26M-13 19h26" fill="none"/>'
             '<path d="M-10-19q0 12 10 19 10-7 10-19zM-10 19q0-12 10-19 10 7 10 19z" fill="#aee6f2" stroke-width="4"/>'
             '<path d="M-6 16q6-9 12 0z" fill="#ffd23f" stroke="none"/></g>')


def icon(cat, mouth, hat, extra, back_fish):
    """A shop tile's picture: the cat over a heap of fish, with sparkles, and anything extra on top."""
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="-140 -120 280 240" data-scale="0.8" stroke="#3b2540" '
            'stroke-width="6" stroke-linejoin="round" stroke-linecap="round">\n'
            f'<defs>{FISH}{SPARKLE}</defs>\n'
            '<use href="#sparkle" transform="translate(-112 -80)"/><use href="#sparkle" transform="translate(-84 -104) scale(.6)"/>'
            '<use href="#sparkle" transform="translate(116 20) scale(.7)"/>\n'
            f'{heap(back_fish)}\n'
            f'{portrait(cat, mouth, hat, (0, -6), 0.92)}\n'
            f'<use href="#fish" transform="translate(-2 96) rotate(-4) scale(1.05)"/>\n'
            f'{extra}\n</svg>\n')


def main():
    (ART / "ui/icon_shop_offer_pearl.svg").write_text(icon("pearl", "cats/face/cat_mouth_smile", True, "", 4))
    # The limited offer's hourglass tells that it lasts two days.
    (ART / "ui/icon_shop_offer_fang.svg").write_text(icon("fang", "cats/fang/fang_mouth_smile", False, HOURGLASS, 2))
    # The offer window's own picture: the best offer's, drawn large.
    small = icon("pearl", "cats/face/cat_mouth_smile", True, "", 4)
    inner = small[small.index(">") + 1:small.rindex("</svg>")]
    big = ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="-320 -240 640 480" data-scale="0.8" stroke="#3b2540" '
           'stroke-width="6" stroke-linejoin="round" stroke-linecap="round">\n'
           f'<g transform="translate(0 -6) scale(1.9)">{inner}</g>\n'
           '<use href="#fish" transform="translate(-256 -30) rotate(-30) scale(1.3)"/>'
           '<use href="#fish" transform="translate(252 -60) rotate(150) scale(1.2)"/>'
           '<use href="#sparkle" transform="translate(250 -180) scale(1.4)"/>\n</svg>\n')
    (ART / "ui/ui_offer_picture.svg").write_text(big)


if __name__ == "__main__":
    main()
