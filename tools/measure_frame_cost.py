#!/usr/bin/env python3
"""What a windowed run of the game costs the machine: CPU seconds per second of wall time (all
threads, from /proc), peak resident memory, and the frame times and draw calls that the game
measures on itself (--frame-stats).

Each scene runs in a window on its own virtual X server (Xvfb), several times; the figures are
the median of the runs. Usage:

  tools/measure_frame_cost.py [--binary build/swivel] [--runs 5] [--scenes title,race,...]
                              [--json out.json] [--compare before.json] [-- extra game options]

--compare prints the ratio of each median to the one in an earlier --json file.
"""

import argparse
import json
import os
import re
import signal
import statistics
import subprocess
import sys
import tempfile
import time

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DRIVE_SCRIPT = os.path.join(REPO, "tests", "e2e", "time_attack_1lap.script")

# name: (screen size, game options). The race drives player 1 with a recorded lap so the camera
# moves; the split screen fills a 1920x1080 screen.
SCENES = {
    "title": ("1280x720", ["--windowed", "--scene", "UI/Title"]),
    "race": ("1280x720", ["--windowed", "--scene", "Home_Level0", "--race-mode", "1",
                          "--opponents", "on", "--season", "0", "--seed", "7",
                          "--input-script", DRIVE_SCRIPT]),
    "race-xmas": ("1280x720", ["--windowed", "--scene", "Home_Level0", "--race-mode", "1",
                               "--opponents", "on", "--season", "2", "--seed", "7",
                               "--input-script", DRIVE_SCRIPT]),
    "split": ("1920x1080", ["--fullscreen", "--scene", "Home_Level0_split", "--race-mode", "101",
                            "--opponents", "on", "--season", "2", "--seed", "7"]),
}

FRAME_STATS = re.compile(
    r"frame-stats: frames (\d+), median ([\d.]+) ms, p99 ([\d.]+) ms, max ([\d.]+) ms, "
    r"over \d+ ms (\d+), drawn (\d+), draw calls ([\d.]+), target switches ([\d.]+) per drawn "
    r"frame(?:, busy median ([\d.]+) ms, p99 ([\d.]+) ms)?")
TICKS = os.sysconf("SC_CLK_TCK")


def start_xvfb(screen):
    """A private X server; returns (process, display name)."""
    read_fd, write_fd = os.pipe()
    proc = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", screen + "x24", "-nolisten", "tcp"],
        pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_fd)
    with os.fdopen(read_fd) as f:
        number = f.readline().strip()
    if not number:
        proc.kill()
        raise RuntimeError("Xvfb did not start")
    return proc, ":" + number


def cpu_seconds(pid):
    """User and system time of every thread of the process so far."""
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS


def one_run(binary, scene, warm, measure, extra):
    screen, options = SCENES[scene]
    xvfb, display = start_xvfb(screen)
    user_dir = tempfile.mkdtemp(prefix="swivel-measure-")
    # Enough frames at 60 per second for the warm-up, the measured span and a little more.
    frames = int((warm + measure + 2) * 60)
    env = dict(os.environ, DISPLAY=display)
    cmd = [binary, "--user-data-dir", user_dir, "--frames", str(frames), "--frame-stats",
           *options, *extra]
    try:
        game = subprocess.Popen(cmd, env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                text=True)
        time.sleep(warm)
        cpu0, wall0 = cpu_seconds(game.pid), time.monotonic()
        time.sleep(measure)
        cpu1, wall1 = cpu_seconds(game.pid), time.monotonic()
        out = game.stdout.read()
        _, status, usage = os.wait4(game.pid, 0)
        game.returncode = os.waitstatus_to_exitcode(status)
    finally:
        xvfb.send_signal(signal.SIGTERM)
        xvfb.wait()
        subprocess.run(["rm", "-rf", user_dir])
    if game.returncode != 0:
        raise RuntimeError(f"{scene}: the game ended with {game.returncode}: {' '.join(cmd)}")
    m = FRAME_STATS.search(out)
    if not m:
        raise RuntimeError(f"{scene}: no frame statistics in the output:\n{out}")
    return {
        "cpu_per_s": (cpu1 - cpu0) / (wall1 - wall0),
        "peak_rss_mb": usage.ru_maxrss / 1024,
        "median_ms": float(m.group(2)),
        "p99_ms": float(m.group(3)),
        "max_ms": float(m.group(4)),
        "over_20ms": int(m.group(5)),
        "draw_calls": float(m.group(7)),
        "target_switches": float(m.group(8)),
        # Builds from before the busy time was measured print none.
        "busy_median_ms": float(m.group(9) or 0),
        "busy_p99_ms": float(m.group(10) or 0),
    }


COLUMNS = [("cpu_per_s", "CPU-s/s", "{:.3f}"), ("peak_rss_mb", "peak RSS MB", "{:.0f}"),
           ("median_ms", "median ms", "{:.2f}"), ("p99_ms", "p99 ms", "{:.2f}"),
           ("max_ms", "max ms", "{:.1f}"), ("over_20ms", ">20 ms", "{:.0f}"),
           ("draw_calls", "draws/frame", "{:.0f}"), ("target_switches", "targets/frame", "{:.0f}"),
           ("busy_median_ms", "busy median ms", "{:.2f}"), ("busy_p99_ms", "busy p99 ms", "{:.2f}")]


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--binary", default=os.path.join(REPO, "build", "swivel"))
    ap.add_argument("--runs", type=int, default=5)
    ap.add_argument("--scenes", default=",".join(SCENES))
    ap.add_argument("--warm", type=float, default=4.0, help="seconds before measuring")
    ap.add_argument("--measure", type=float, default=10.0, help="seconds measured")
    ap.add_argument("--json", help="write every run and the medians here")
    ap.add_argument("--compare", help="an earlier --json file to divide by")
    ap.add_argument("extra", nargs="*", help="more game options, after --")
    args = ap.parse_args()

    scenes = args.scenes.split(",")
    runs = {s: [] for s in scenes}
    for i in range(args.runs):
        for s in scenes:
            r = one_run(args.binary, s, args.warm, args.measure, args.extra)
            runs[s].append(r)
            print(f"run {i + 1} {s}: " + ", ".join(f"{k} {v:.3g}" for k, v in r.items()),
                  file=sys.stderr)
    medians = {s: {k: statistics.median(r.get(k, 0) for r in runs[s]) for k, _, _ in COLUMNS}
               for s in scenes}
    before = None
    if args.compare:
        with open(args.compare) as f:
            before = json.load(f)["medians"]

    print(f"median of {args.runs} runs, {args.measure:.0f} s each after {args.warm:.0f} s")
    print("| scene | " + " | ".join(title for _, title, _ in COLUMNS) + " |")
    print("|---" * (len(COLUMNS) + 1) + "|")
    for s in scenes:
        cells = []
        for key, _, fmt in COLUMNS:
            cell = fmt.format(medians[s][key])
            if before and s in before and before[s].get(key):
                cell += f" ({medians[s][key] / before[s][key]:.2f}×)"
            cells.append(cell)
        print(f"| {s} | " + " | ".join(cells) + " |")
    if args.json:
        with open(args.json, "w") as f:
            json.dump({"runs": runs, "medians": medians}, f, indent=1)


if __name__ == "__main__":
    main()
