#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Cindervault developers
# SPDX-License-Identifier: MIT
"""Writes the command fuzzer's seed corpus: real plays, found by a simple bot
driving the simulator, that walk to each hole down to the last level and
then fight the dragon. Each play becomes one file in the fuzzer's input
format (commands_fuzz.cpp): eight bytes of seed, then one byte a key.

    make_commands.py <cindervault-sim> <output folder> <seed>...
"""
import collections
import json
import os
import subprocess
import sys

# Key characters of the simulator and the fuzzer's command numbers.
MOVES = {'w': (0, -1, 0), 's': (0, 1, 1), 'd': (1, 0, 2), 'a': (-1, 0, 3)}
DESCEND = 6
FRAME_16_MS = 0x20  # bits 4-5: the frame advances the animations by 16 ms


def state(sim, seed, keys):
    out = subprocess.run([sim, 'play', '--seed', str(seed), '--keys', keys],
                         check=True, capture_output=True, text=True).stdout
    return json.loads(out)


def next_key(world):
    """A key toward the hole, or toward the dragon where there is none; None when lost."""
    living = [e for e in world['entities'] if not e['removed']]
    walls = {(e['x'], e['y']) for e in living
             if e['solid'] and not e['door'] and e['health'] is None}
    player = world['entities'][0]
    goal = [e for e in living if e['hole']] or \
           [e for e in living if e['boss'] and e['health'][0] > 0]
    if not goal:
        return None
    target = (goal[0]['x'], goal[0]['y'])
    start = (player['x'], player['y'])
    if start == target:
        return '>'
    # Breadth-first search over cells that are not walls; monsters and doors
    # are walked into (a hit, a door opened).
    first = {start: None}
    queue = collections.deque([start])
    while queue:
        cell = queue.popleft()
        if cell == target:
            break
        for key, (dx, dy, _) in MOVES.items():
            step = (cell[0] + dx, cell[1] + dy)
            if step in first or (step in walls and step != target):
                continue
            if abs(step[0] - start[0]) + abs(step[1] - start[1]) > 200:
                continue
            first[step] = first[cell] or key
            queue.append(step)
    return first.get(target)


def play(sim, seed, limit=600):
    keys = ''
    reached_dragon = False
    while len(keys) < limit:
        world = state(sim, seed, keys)
        if world['entities'][0]['health'][0] <= 0:
            break
        key = next_key(world)
        if key is None:
            break
        if world['depth'] == 4:
            reached_dragon = True
        keys += key
    return keys, reached_dragon


def encode(seed, keys):
    body = bytes((DESCEND if k == '>' else MOVES[k][2]) | FRAME_16_MS for k in keys)
    return seed.to_bytes(8, 'little') + body


def main():
    sim, folder, seeds = sys.argv[1], sys.argv[2], [int(s) for s in sys.argv[3:]]
    for seed in seeds:
        keys, reached = play(sim, seed)
        world = state(sim, seed, keys)
        print(f'seed {seed}: {len(keys)} keys, depth {world["depth"]}, '
              f'hp {world["entities"][0]["health"][0]}, dragon reached: {reached}')
        if reached:
            with open(os.path.join(folder, f'seed-{seed}'), 'wb') as f:
                f.write(encode(seed, keys))


if __name__ == '__main__':
    main()
