#!/usr/bin/env python3
"""Renders labelled contact sheets: the sprites of each atlas, and the skins and clips of each rig.

The formats are those of docs/art-formats.md. Sprites are cut to their viewBox, as they are in the atlas, and a red
cross marks each pivot. Needs rsvg-convert.
"""

import argparse
import json
import re
import subprocess
import sys
from dataclasses import dataclass
from html import escape
from pathlib import Path
from xml.etree import ElementTree

CONTENT = Path(__file__).resolve().parents[2] / "content"
SHEET_WIDTH = 1920
MARGIN = 12
LABEL_HEIGHT = 36
LABEL_LETTER_WIDTH = 7.5
LARGEST_SPRITE = 440
LARGEST_SKIN = 360
POSES_PER_CLIP = 8
BONE_REST = {"x": 0, "y": 0, "rotation": 0, "scaleX": 1, "scaleY": 1}
BACK_OVERSHOOT = 1.70158
EASE_IN = {
    "Quad": lambda t: t**2,
    "Cubic": lambda t: t**3,
    "Back": lambda t: t**2 * ((BACK_OVERSHOOT + 1) * t - BACK_OVERSHOOT),
}


class ContentError(Exception):
    """A sprite or a rig that cannot be drawn."""


@dataclass(frozen=True)
class Box:
    x: float
    y: float
    width: float
    height: float

    def attributes(self):
        return f'x="{self.x}" y="{self.y}" width="{self.width}" height="{self.height}"'


@dataclass(frozen=True)
class Sprite:
    name: str
    atlas: str
    box: Box
    definition: str


@dataclass(frozen=True)
class Picture:
    """SVG markup, the box that holds it, and the sprites that it refers to."""

    markup: str
    box: Box
    sprites: frozenset


def load_sprite(path, atlas):
    text = path.read_text(encoding="utf-8")
    try:
        root = ElementTree.fromstring(text)
        box = Box(*map(float, root.attrib["viewBox"].replace(",", " ").split()))
    except (ElementTree.ParseError, KeyError, TypeError, ValueError) as error:
        raise ContentError(f"{path}: not an SVG with a viewBox ({error})") from error
    name = path.stem
    # Many sprites share one sheet, so their ids get the sprite's name in front.
    markup = re.sub(r"""(\bid=["']|url\(#|href=["']#)""", rf"\g<1>{name}.", text[text.index("<svg") :])
    group = markup.replace("<svg", "<g", 1).replace("</svg>", "</g>")
    definition = (
        f'<clipPath id="{name}-box"><rect {box.attributes()}/></clipPath>'
        f'<g id="{name}" clip-path="url(#{name}-box)">{group}</g>'
    )
    return Sprite(name, atlas, box, definition)


def load_sprites(art):
    sprites = {}
    for path in sorted(art.glob("*/**/*.svg")):
        if path.stem in sprites:
            raise ContentError(f"{path}: the name is taken in the atlas {sprites[path.stem].atlas}")
        sprites[path.stem] = load_sprite(path, path.relative_to(art).parts[0])
    return sprites


def ease(name, t):
    if name == "Linear":
        return t
    if name == "Step":
        return 0
    match = re.fullmatch(rf"(InOut|In|Out)({'|'.join(EASE_IN)})", name)
    if not match:
        raise ContentError(f"unknown ease {name}")
    direction, curve = match[1], EASE_IN[match[2]]
    if direction == "In":
        return curve(t)
    if direction == "Out":
        return 1 - curve(1 - t)
    return curve(2 * t) / 2 if t < 0.5 else 1 - curve(2 - 2 * t) / 2


def sample_number(keys, time, default):
    if not keys:
        return default
    if time < keys[0][0]:
        return keys[0][1]
    for (start, first, *_), (end, second, *shape) in zip(keys, keys[1:]):
        if time < end:
            progress = (time - start) / (end - start)
            return first + (second - first) * ease(shape[0] if shape else "InOutQuad", progress)
    return keys[-1][1]


def sample_sprite(keys, time, default):
    return next((key[1] for key in reversed(keys) if key[0] <= time), default)


def local_transform(node, channels, time):
    """The SVG transform of a bone or a slot, and a function that applies it to a point (a complex number)."""
    rest = BONE_REST | node
    x, y, angle = (rest[key] + sample_number(channels.get(key), time, 0) for key in ("x", "y", "rotation"))
    scale_x, scale_y = (rest[key] * sample_number(channels.get(key), time, 1) for key in ("scaleX", "scaleY"))
    turn = 1j ** (angle / 90)

    def apply(point):
        return complex(x, y) + turn * complex(point.real * scale_x, point.imag * scale_y)

    return f"translate({x:.2f} {y:.2f}) rotate({angle:.2f}) scale({scale_x:.3f} {scale_y:.3f})", apply


def corners(box):
    return [complex(x, y) for x in (box.x, box.x + box.width) for y in (box.y, box.y + box.height)]


def bounds(points):
    xs, ys = [point.real for point in points], [point.imag for point in points]
    return Box(min(xs), min(ys), max(1, max(xs) - min(xs)), max(1, max(ys) - min(ys)))


def pose(rig, sprites, skin, clip, time):
    """The picture of a rig in a skin at one moment of a clip. An empty clip gives the rest pose."""
    chains = {None: []}
    for bone in rig["bones"]:
        channels = clip.get("bones", {}).get(bone["name"], {})
        chains[bone["name"]] = chains[bone.get("parent")] + [local_transform(bone, channels, time)]

    markup, points, used = [], [0j], set()
    for slot in rig["slots"]:
        channels = clip.get("slots", {}).get(slot["name"], {})
        name = sample_sprite(channels.get("sprite", []), time, slot.get("sprite"))
        name = skin.get(name, name)
        alpha = sample_number(channels.get("alpha"), time, slot.get("alpha", 1))
        if name is None or alpha <= 0:
            continue
        chain = chains[slot["bone"]] + [local_transform(slot, {}, time)]
        outline = corners(sprites[name].box)
        for _, apply in reversed(chain):
            outline = [apply(point) for point in outline]
        first, second, third, _ = outline
        area = abs(((second - first) * (third - first).conjugate()).imag)
        if area < 1:  # Nothing to see, and rsvg-convert refuses a scale of zero.
            continue
        points += outline
        used.add(name)
        transform = " ".join(text for text, _ in chain)
        markup.append(f'<use href="#{name}" transform="{transform}" opacity="{alpha:.2f}"/>')
    return Picture("".join(markup), bounds(points), frozenset(used))


class Sheet:
    """Labelled pictures, laid out in rows."""

    def __init__(self):
        self._cells = []
        self._used = set()
        self._x = self._y = self._bottom = MARGIN

    def new_row(self):
        self._x, self._y = MARGIN, self._bottom

    def add(self, picture, box, scale, title, note=""):
        width = max(box.width * scale, max(len(title), len(note)) * LABEL_LETTER_WIDTH)
        height = box.height * scale
        if self._x + width + MARGIN > SHEET_WIDTH:
            self.new_row()
        self._cells.append(
            f'<g transform="translate({self._x} {self._y})">'
            f'<g font-family="sans-serif" font-size="13" fill="#1c1426">'
            f'<text y="13">{escape(title)}</text><text y="29" opacity=".6">{escape(note)}</text></g>'
            f'<g transform="translate(0 {LABEL_HEIGHT}) scale({scale}) translate({-box.x} {-box.y})">'
            f'<rect {box.attributes()} fill="#a9c6dc"/>{picture.markup}'
            f'<path d="M-4 0h8M0-4v8" stroke="#f00" transform="scale({1 / scale})"/></g></g>'
        )
        self._used |= picture.sprites
        self._x += width + MARGIN
        self._bottom = max(self._bottom, self._y + LABEL_HEIGHT + height + MARGIN)

    def add_strip(self, pictures, largest, largest_scale):
        """Adds (picture, title, note) triples on a row of their own, in one frame so that movement shows."""
        box = bounds([corner for picture, *_ in pictures for corner in corners(picture.box)])
        scale = min(largest_scale, largest / max(box.width, box.height))
        self.new_row()
        for picture, title, note in pictures:
            self.add(picture, box, scale, title, note)

    def save(self, path, sprites):
        definitions = "".join(sprites[name].definition for name in sorted(self._used))
        document = (
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{SHEET_WIDTH}" height="{round(self._bottom)}">'
            f'<defs>{definitions}</defs><rect width="100%" height="100%" fill="#dbe6ef"/>{"".join(self._cells)}</svg>'
        )
        subprocess.run(["rsvg-convert", "-o", str(path)], input=document.encode(), check=True)
        print(path)


def atlas_sheet(atlas, sprites):
    sheet = Sheet()
    for sprite in sprites.values():
        if sprite.atlas == atlas:
            box = sprite.box
            picture = Picture(f'<use href="#{sprite.name}"/>', box, frozenset([sprite.name]))
            scale = min(1, LARGEST_SPRITE / max(box.width, box.height))
            sheet.add(picture, box, scale, sprite.name, f"{box.width:g} x {box.height:g}")
    return sheet


def rig_sheet(rig, sprites):
    sheet = Sheet()
    skins = rig.get("skins") or {"rest pose": {}}
    sheet.add_strip([(pose(rig, sprites, skin, {}, 0), name, "") for name, skin in skins.items()], LARGEST_SKIN, 2)
    default_skin = next(iter(skins.values()))
    largest_pose = (SHEET_WIDTH - MARGIN) // POSES_PER_CLIP - MARGIN
    for name, clip in rig.get("clips", {}).items():
        # A loop ends as it starts, so its last pose is not repeated.
        step = clip["duration"] / (POSES_PER_CLIP if clip.get("loop") else POSES_PER_CLIP - 1)
        times = [index * step for index in range(POSES_PER_CLIP)]
        poses = [(pose(rig, sprites, default_skin, clip, time), name, f"{time:.2f} s") for time in times]
        sheet.add_strip(poses, largest_pose, 1)
    return sheet


def render_sheets(out_dir, name_filter):
    sprites = load_sprites(CONTENT / "art")
    out_dir.mkdir(parents=True, exist_ok=True)
    for atlas in sorted({sprite.atlas for sprite in sprites.values()}):
        name = f"atlas_{atlas}"
        if name_filter in name:
            atlas_sheet(atlas, sprites).save(out_dir / f"{name}.png", sprites)
    for path in sorted((CONTENT / "rigs").glob("*.json")):
        name = f"rig_{path.stem}"
        if name_filter not in name:
            continue
        try:
            sheet = rig_sheet(json.loads(path.read_text(encoding="utf-8")), sprites)
        except KeyError as error:
            raise ContentError(f"{path}: no such sprite, bone or key: {error}") from error
        except (ContentError, json.JSONDecodeError) as error:
            raise ContentError(f"{path}: {error}") from error
        sheet.save(out_dir / f"{name}.png", sprites)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("out_dir", type=Path, help="where atlas_NAME.png and rig_NAME.png are written")
    parser.add_argument("filter", nargs="?", default="", help="render only the sheets whose name holds this text")
    arguments = parser.parse_args()
    try:
        render_sheets(arguments.out_dir, arguments.filter)
    except (ContentError, OSError, subprocess.CalledProcessError) as error:
        sys.exit(f"contact_sheets: {error}")


if __name__ == "__main__":
    main()
