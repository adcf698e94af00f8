#!/usr/bin/env python3
"""Draws the programs' icons and Curvix's tool-bar images as PNG files.

Run from anywhere: python3 resources/drawImages.py
The images are 16-colour pictures with a transparent background: the
program icons GRAPH_ICON and GEOM_ICON (32 x 32) and the twelve tool images
(16 x 16).
The output is byte-for-byte reproducible, so a rerun changes no file.
"""

import math
import pathlib
import struct
import zlib

# The sixteen colours; 0 is the transparent background.
PALETTE = [
    (0, 0, 0),        # transparent
    (0, 0, 0),        # k black
    (105, 105, 105),  # g dark grey
    (200, 200, 200),  # l light grey
    (255, 255, 255),  # w white
    (20, 80, 210),    # b blue
    (160, 195, 245),  # B light blue
    (215, 30, 30),    # r red
    (20, 150, 40),    # G green
    (25, 35, 120),    # n navy
    (240, 140, 20),   # o orange
    (70, 110, 190),   # t title-bar blue
    (235, 235, 235),  # s sheet grey
    (0, 0, 0), (0, 0, 0), (0, 0, 0),
]
TRANSPARENT, BLACK, DARK_GREY, LIGHT_GREY, WHITE, BLUE, LIGHT_BLUE, RED, GREEN, NAVY, ORANGE, TITLE_BLUE, SHEET = range(13)
LETTERS = {'.': TRANSPARENT, 'k': BLACK, 'g': DARK_GREY, 'l': LIGHT_GREY, 'w': WHITE, 'b': BLUE,
           'B': LIGHT_BLUE, 'r': RED, 'G': GREEN, 'n': NAVY, 'o': ORANGE, 't': TITLE_BLUE, 's': SHEET}


class Canvas:
    def __init__(self, size):
        self.size = size
        self.pixels = [[TRANSPARENT] * size for _ in range(size)]

    def dot(self, x, y, colour):
        x, y = int(round(x)), int(round(y))
        if 0 <= x < self.size and 0 <= y < self.size:
            self.pixels[y][x] = colour

    def square(self, cx, cy, radius, colour):
        for y in range(cy - radius, cy + radius + 1):
            for x in range(cx - radius, cx + radius + 1):
                self.dot(x, y, colour)

    def line(self, x0, y0, x1, y1, colour, dash=0):
        """Straight line between pixel centres; dash n draws n pixels, skips n."""
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(int(steps) + 1):
            if dash and (i // dash) % 2:
                continue
            self.dot(x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps, colour)

    def curve(self, f, x0, x1, colour, width=1):
        """The graph y = f(x) in pixel coordinates, without gaps."""
        previous = None
        x = x0
        while x <= x1 + 1e-9:
            point = (round(x), round(f(x)))
            if previous and point != previous:
                self.line(*previous, *point, colour)
            for extra in range(width):
                self.dot(point[0], point[1] + extra, colour)
            previous = point
            x += 0.05

    def path(self, points, colour):
        """A curve given as points, joined without gaps."""
        for a, b in zip(points, points[1:]):
            self.line(round(a[0]), round(a[1]), round(b[0]), round(b[1]), colour)

    def art(self, rows, left=0, top=0):
        """Pixels drawn by hand: one letter of LETTERS per pixel, '.' leaves the pixel."""
        for y, row in enumerate(rows):
            for x, letter in enumerate(row):
                if letter != '.':
                    self.dot(left + x, top + y, LETTERS[letter])

    def png(self):
        rows = b''
        for row in self.pixels:
            packed = bytes((row[i] << 4) | row[i + 1] for i in range(0, self.size, 2))
            rows += b'\0' + packed

        def chunk(kind, data):
            body = kind + data
            return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body) & 0xffffffff)

        header = struct.pack('>IIBBBBB', self.size, self.size, 4, 3, 0, 0, 0)
        palette = b''.join(bytes(colour) for colour in PALETTE)
        return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) + chunk(b'PLTE', palette) +
                chunk(b'tRNS', b'\0') + chunk(b'IDAT', zlib.compress(rows, 9)) + chunk(b'IEND', b''))


def solver():
    c = Canvas(16)
    c.line(2, 1, 2, 13, BLACK)
    c.line(2, 13, 15, 13, BLACK)
    c.curve(lambda x: 12.5 - 10 * ((x - 3) / 12) ** 2, 3, 15, BLUE)
    c.line(3, 8, 9, 8, DARK_GREY, dash=1)
    c.line(11, 10, 11, 12, DARK_GREY, dash=1)
    c.square(11, 8, 1, RED)
    return c


def xintercept():
    c = Canvas(16)
    c.line(0, 9, 15, 9, BLACK)
    c.line(3, 0, 3, 15, BLACK)
    c.curve(lambda x: 9 - 6 * math.tanh((x - 10) / 2.5), 4, 15, BLUE)
    c.square(10, 9, 1, RED)
    return c


def yintercept():
    c = Canvas(16)
    c.line(0, 12, 15, 12, BLACK)
    c.line(6, 0, 6, 15, BLACK)
    c.curve(lambda x: 5 + 0.45 * (x - 6) + 0.035 * (x - 6) ** 2, 0, 15, BLUE)
    c.square(6, 5, 1, RED)
    return c


def intersect():
    c = Canvas(16)
    c.line(1, 14, 14, 1, BLUE)
    c.curve(lambda x: 1 + 0.055 * x * x, 0, 15, GREEN)
    c.square(9, 6, 1, RED)
    return c


def tangent():
    c = Canvas(16)
    # A circle, and the line touching it at 45 degrees.
    c.path([(6.5 + 5.5 * math.cos(a / 20), 9 + 5.5 * math.sin(a / 20)) for a in range(0, 127)], BLUE)
    c.line(5, 0, 15, 10, RED)
    c.square(10, 5, 1, NAVY)
    return c


LETTER_F = [
    '.....nnnn',
    '....nn..nn',
    '....nn',
    '....nn',
    '.nnnnnnnn',
    '.nnnnnnnn',
    '....nn',
    '....nn',
    '....nn',
    '....nn',
    '....nn',
    '....nn',
    '...nn',
    'nnnn',
]
PRIME = ['.rr', '.rr', 'rr', 'r']


def deriv1():
    c = Canvas(16)
    c.art(LETTER_F, left=2, top=1)
    c.art(PRIME, left=12, top=1)
    return c


def deriv2():
    c = Canvas(16)
    c.art(LETTER_F, left=0, top=1)
    c.art(PRIME, left=10, top=1)
    c.art(PRIME, left=13, top=1)
    return c


def optimum():
    c = Canvas(16)
    c.line(3, 3, 13, 3, DARK_GREY, dash=1)
    c.curve(lambda x: 3 + 0.18 * (x - 8) ** 2, 0, 15, BLUE)
    c.square(8, 3, 1, RED)
    return c


def defint():
    c = Canvas(16)
    top = lambda x: 12 - 0.045 * x * x
    for x in range(3, 13):
        c.line(x, round(top(x)) + 1, x, 12, LIGHT_BLUE)
    c.line(3, round(top(3)), 3, 12, NAVY)
    c.line(12, round(top(12)), 12, 12, NAVY)
    c.line(0, 13, 15, 13, BLACK)
    c.curve(top, 0, 15, BLUE)
    return c


def integrate():
    c = Canvas(16)
    c.art([
        '.........nnn',
        '........nn.nn',
        '........nn',
        '.......nn',
        '.......nn',
        '.......nn',
        '......nn',
        '......nn',
        '......nn',
        '.....nn',
        '.....nn',
        '.....nn',
        '....nn',
        '.nn.nn',
        '..nnn',
    ], left=1, top=0)
    return c


def inverse():
    c = Canvas(16)
    c.line(1, 14, 14, 1, DARK_GREY, dash=1)
    # A curve and its mirror image in the line y = x.
    points = [(u, 2.5 + 0.6 * u + 0.06 * u * u) for u in [i / 4 for i in range(0, 37)]]
    c.path([(1 + u, 14 - v) for u, v in points], BLUE)
    c.path([(1 + v, 14 - u) for u, v in points], RED)
    return c


def graphproperties():
    c = Canvas(16)
    for y in range(1, 15):
        c.line(1, y, 14, y, WHITE)
    for x in (4, 7, 10, 13):
        c.line(x, 4, x, 14, LIGHT_GREY)
    for y in (6, 9, 12):
        c.line(2, y, 13, y, LIGHT_GREY)
    c.line(1, 10, 14, 10, BLACK)
    c.line(5, 4, 5, 14, BLACK)
    for y in range(1, 4):
        c.line(1, y, 14, y, TITLE_BLUE)
    c.line(0, 0, 15, 0, DARK_GREY)
    c.line(0, 15, 15, 15, DARK_GREY)
    c.line(0, 0, 0, 15, DARK_GREY)
    c.line(15, 0, 15, 15, DARK_GREY)
    c.square(13, 2, 0, WHITE)
    return c


def framed_sheet():
    """A 32 x 32 canvas with a white sheet in a dark grey frame."""
    c = Canvas(32)
    for y in range(2, 30):
        c.line(2, y, 29, y, WHITE)
    c.line(1, 1, 30, 1, DARK_GREY)
    c.line(1, 30, 30, 30, DARK_GREY)
    c.line(1, 1, 1, 30, DARK_GREY)
    c.line(30, 1, 30, 30, DARK_GREY)
    return c


def graph_icon():
    c = framed_sheet()
    for v in range(4, 30, 4):
        c.line(v, 2, v, 29, LIGHT_GREY)
        c.line(2, v, 29, v, LIGHT_GREY)
    c.line(2, 16, 29, 16, BLACK)
    c.line(16, 2, 16, 29, BLACK)
    c.curve(lambda x: 16 - 8 * math.sin((x - 16) / 3.3), 2, 29, BLUE, width=2)
    return c


def geom_icon():
    """A triangle drawn in a semicircle over its diameter, its corners marked
    and its right angle shaded."""
    c = framed_sheet()
    centre, radius = (16, 23), 12
    left, right = (centre[0] - radius, centre[1]), (centre[0] + radius, centre[1])
    apex = (centre[0] + radius * math.cos(1.15), centre[1] - radius * math.sin(1.15))

    def inside(x, y):
        """Whether the pixel lies in the triangle, by the side of each edge it is on."""
        corners = (left, right, apex)
        signs = []
        for (ax, ay), (bx, by) in zip(corners, corners[1:] + corners[:1]):
            signs.append((bx - ax) * (y - ay) - (by - ay) * (x - ax) > 0)
        return all(signs) or not any(signs)

    for y in range(32):
        for x in range(32):
            if inside(x, y) and math.hypot(x - apex[0], y - apex[1]) < 5:
                c.dot(x, y, GREEN)
    c.path([(centre[0] + radius * math.cos(a / 40), centre[1] - radius * math.sin(a / 40))
            for a in range(0, 127)], BLUE)
    c.path([left, right], BLACK)
    c.path([left, apex], BLACK)
    c.path([apex, right], BLACK)
    for x, y in (left, right, apex):
        c.square(round(x), round(y), 1, RED)
    return c


IMAGES = {
    'graph_icon': graph_icon,
    'geom_icon': geom_icon,
    'solver': solver,
    'xintercept': xintercept,
    'yintercept': yintercept,
    'intersect': intersect,
    'tangent': tangent,
    'deriv1': deriv1,
    'deriv2': deriv2,
    'optimum': optimum,
    'defint': defint,
    'integrate': integrate,
    'inverse': inverse,
    'graphproperties': graphproperties,
}


def main():
    folder = pathlib.Path(__file__).resolve().parent / 'images'
    folder.mkdir(exist_ok=True)
    for name, draw in IMAGES.items():
        (folder / f'{name}.png').write_bytes(draw().png())


if __name__ == '__main__':
    main()
