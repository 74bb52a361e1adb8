#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Cindervault developers
# SPDX-License-Identifier: MIT
"""scene_test.py <wine.sh> <Wine prefix> <Linux render_scene> <render_scene.exe> <font.ttf> <sheet.png>

The renderer's test scene (tools/render_scene) drawn by the Windows build
under Wine, on a hidden window of SDL's Windows driver in a virtual X server
of its own, must match the Linux build's drawing of it on SDL's offscreen
driver, at 1 and 2 device pixels per logical pixel, pixel for pixel within
the rule of the browser's scene test (tests/web/scene_test.mjs): channels
within 3, and a pixel that differs still passes when a neighbour of it in
the other picture matches it (a 32-texel cell drawn 48 pixels wide puts some
pixel centres exactly on a texel border); at most one pixel in a thousand
may match nothing near it. A wrong texel order, a wrong projection or a
broken batch change whole shapes, which no neighbour matches.
"""
import os
import subprocess
import sys
import tempfile
import shutil

TOLERANCE = 3
# The real ImageMagick, whatever else is on the PATH.
CONVERT = shutil.which("convert-im6.q16") or "convert"
IDENTIFY = shutil.which("identify-im6.q16") or "identify"
STRAY_SHARE = 0.001


def decode_png(path: str) -> tuple[int, int, bytes]:
    """Width, height and RGBA bytes of a PNG file, read by ImageMagick."""
    size = subprocess.run([IDENTIFY, "-format", "%w %h", path], capture_output=True, text=True, check=True)
    width, height = (int(v) for v in size.stdout.split())
    rgba = subprocess.run([CONVERT, path, "-depth", "8", "rgba:-"], capture_output=True, check=True).stdout
    return width, height, rgba


def compare(a: tuple[int, int, bytes], b: tuple[int, int, bytes]) -> tuple[int, int, int]:
    """Largest channel difference, pixels differing beyond the tolerance, and those matching no neighbour."""
    width, height, pa = a
    _, _, pb = b

    def matches(p: bytes, i: int, q: bytes, j: int) -> bool:
        return all(abs(p[i + c] - q[j + c]) <= TOLERANCE for c in range(3))

    largest = differing = stray = 0
    stride = width * 4
    for y in range(height):
        if pa[y * stride:(y + 1) * stride] == pb[y * stride:(y + 1) * stride]:
            continue  # most rows are the same to the byte
        for x in range(width):
            i = (y * width + x) * 4
            d = max(abs(pa[i + c] - pb[i + c]) for c in range(3))
            largest = max(largest, d)
            if d <= TOLERANCE:
                continue
            differing += 1
            near = False
            for dy in (-1, 0, 1):
                for dx in (-1, 0, 1):
                    nx, ny = x + dx, y + dy
                    if 0 <= nx < width and 0 <= ny < height:
                        j = (ny * width + nx) * 4
                        near = near or matches(pa, i, pb, j) or matches(pb, i, pa, j)
            stray += not near
    return largest, differing, stray


def start_x(folder: str) -> tuple[subprocess.Popen, str]:
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
                             "-nolisten", "tcp"], pass_fds=[write_end], stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        number = pipe.readline().strip()
    if not number:
        sys.exit("scene_test.py: Xvfb never said which display it took")
    return xvfb, ":" + number


def main() -> int:
    if len(sys.argv) != 7:
        sys.exit(__doc__)
    wine, prefix, linux, windows, font, sheet = sys.argv[1:]
    failures = 0
    with tempfile.TemporaryDirectory() as folder:
        xvfb, display = start_x(folder)
        env = dict(os.environ, DISPLAY=display, WINEPREFIX=prefix, SDL_VIDEODRIVER="windows")
        try:
            for scale in (1, 2):
                drawn = {}
                for name, command, extra in (
                        ("Linux", [linux], {"SDL_VIDEODRIVER": "offscreen"}),
                        ("Windows", [wine, prefix, windows], {})):
                    out = os.path.join(folder, f"{name}-{scale}.png")
                    result = subprocess.run(command + ["--out", out, "--font", font, "--sheet", sheet,
                                                       "--scale", str(scale)],
                                            env=dict(env, **extra), stdin=subprocess.DEVNULL,
                                            capture_output=True, text=True, timeout=300)
                    if result.returncode != 0:
                        print(f"FAIL: scale {scale}: the {name} render_scene exits {result.returncode}: "
                              f"{result.stderr.strip()}")
                        return 1
                    drawn[name] = decode_png(out)
                linux_scene, windows_scene = drawn["Linux"], drawn["Windows"]
                if linux_scene[:2] != windows_scene[:2]:
                    print(f"FAIL: scale {scale}: Linux {linux_scene[:2]}, Windows {windows_scene[:2]}")
                    failures += 1
                    continue
                largest, differing, stray = compare(linux_scene, windows_scene)
                pixels = linux_scene[0] * linux_scene[1]
                print(f"scale {scale}: largest channel difference {largest}; {differing} of {pixels} "
                      f"pixels differ by more than {TOLERANCE}, {stray} of them match no neighbour either")
                if stray > pixels * STRAY_SHARE:
                    print(f"FAIL: scale {scale}: the Windows scene does not match the Linux one")
                    failures += 1
        finally:
            subprocess.run(["/usr/lib/wine/wineserver64", "-k"], env=env, stderr=subprocess.DEVNULL)
            xvfb.terminate()
            xvfb.wait()
    print("the Windows scene matches the Linux one" if failures == 0 else f"{failures} scale(s) differ")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
