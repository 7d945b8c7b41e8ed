#!/usr/bin/env python3
"""Tells whether the top left of one picture looks like another, as two moments of one scene do.

Usage: compare.py EXPECTED.png SEEN.png. The expected picture's size is the part of the seen one that
is compared. Puppets breathe and blink between the two, so a few pixels may differ; a picture that
is shifted, scaled, blank or in the wrong colours differs nearly everywhere.
"""
import struct
import sys
import zlib


def read_png(path):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit(f"{path} is no PNG")
    chunks, at = {}, 8
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at : at + 8])
        chunks.setdefault(kind, []).append(data[at + 8 : at + 8 + length])
        at += 12 + length
    width, height, depth, kind, _, _, interlace = struct.unpack(">IIBBBBB", chunks[b"IHDR"][0])
    if depth != 8 or kind not in (2, 6) or interlace:
        sys.exit(f"{path}: only 8-bit RGB or RGBA without interlacing is read")
    channels = 3 if kind == 2 else 4
    raw = zlib.decompress(b"".join(chunks[b"IDAT"]))
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        line = raw[y * (stride + 1) : (y + 1) * (stride + 1)]
        method, row = line[0], bytearray(line[1:])
        for x in range(stride):
            left = row[x - channels] if x >= channels else 0
            up = previous[x]
            corner = previous[x - channels] if x >= channels else 0
            if method == 1:
                row[x] = (row[x] + left) & 255
            elif method == 2:
                row[x] = (row[x] + up) & 255
            elif method == 3:
                row[x] = (row[x] + (left + up) // 2) & 255
            elif method == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                guess = left if pa <= pb and pa <= pc else up if pb <= pc else corner
                row[x] = (row[x] + guess) & 255
        rows.append(row)
        previous = row
    return width, height, channels, rows


def main():
    width, height, expected_channels, expected = read_png(sys.argv[1])
    seen_width, seen_height, seen_channels, seen = read_png(sys.argv[2])
    if seen_width < width or seen_height < height:
        sys.exit(f"the window's picture is {seen_width}x{seen_height}, smaller than {width}x{height}")
    differing = 0
    for y in range(height):
        for x in range(width):
            a, b = x * expected_channels, x * seen_channels
            if max(abs(expected[y][a + i] - seen[y][b + i]) for i in range(3)) > 40:
                differing += 1
    share = differing / (width * height)
    print(f"{share:.1%} of the pixels differ")
    if share > 0.03:
        sys.exit("the window does not show what playtest draws")


if __name__ == "__main__":
    main()
