# The pixels of a screenshot for the checks of the shot scripts, read through ImageMagick as
# 8-bit RGB. The scripts run their checks with this folder on PYTHONPATH.
import subprocess


class Shot:
    def __init__(self, path):
        ppm = subprocess.run(["convert", path, "-depth", "8", "ppm:-"], capture_output=True, check=True).stdout
        head = ppm.split(b"\n", 3)
        self.w, self.h = map(int, head[1].split())
        self.px = head[3]

    # The light grey of the player's texts and frame lines (not the blues of its window
    # pictures, the yellow cursor, the road or the grass).
    def light(self, x, y):
        i = (y * self.w + x) * 3
        c = self.px[i:i + 3]
        return min(c) >= 120 and max(c) - min(c) <= 24
