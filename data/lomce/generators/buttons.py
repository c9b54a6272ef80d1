#!/usr/bin/env python3
"""Writes botones.svg: the 40 image buttons of the LOMCE diagram, 28x28 each,
left to right in the order of the diagram's buttons. Each is a coloured disc
with a white sign, like the main menu's icons (drawn on a 30x30 grid)."""

BOOK = '<path d="M7 9q4-2 8 0v14q-4-2-8 0z M15 9q4-2 8 0v14q-4-2-8 0z" fill="#fff" stroke="{c}" stroke-width="0.8"/>'
INFO = '<circle cx="15" cy="9" r="2.2" fill="#fff"/><rect x="13" y="13" width="4" height="11" rx="1" fill="#fff"/>'
STAIRS = '<path d="M6 23h5v-5h5v-5h5v-5h3v15z" fill="#fff"/>'
WRENCH = '<path d="M20 6a5 5 0 0 0-5 7l-8 8 3 3 8-8a5 5 0 0 0 7-5l-3 3-3-1-1-3z" fill="#fff"/>'
UP = '<path d="M15 5l8 9h-5v10h-6V14H7z" fill="#fff"/>'
RIGHT = '<path d="M25 15l-9 8v-5H6v-6h10V7z" fill="#fff"/>'
DOOR = '<rect x="9" y="6" width="10" height="18" fill="#fff"/><circle cx="17" cy="15" r="1.2" fill="{c}"/><path d="M20 15h6M23 12l3 3-3 3" stroke="#fff" stroke-width="1.8" fill="none"/>'
GEAR = ('<circle cx="15" cy="15" r="6" fill="#fff"/><circle cx="15" cy="15" r="2.3" fill="{c}"/>'
        '<path d="M15 6v4M15 20v4M6 15h4M20 15h4M8.6 8.6l2.8 2.8M18.6 18.6l2.8 2.8M8.6 21.4l2.8-2.8M18.6 11.4l2.8-2.8" stroke="#fff" stroke-width="3"/>')
EXAM = '<rect x="8" y="6" width="14" height="18" rx="1" fill="#fff"/><path d="M11 15l3 3 6-7" stroke="{c}" stroke-width="2.2" fill="none"/>'
CAP = '<path d="M4 12l11-5 11 5-11 5z" fill="#fff"/><path d="M9 15v5q6 4 12 0v-5l-6 3z" fill="#fff"/><path d="M24 12v7" stroke="#fff" stroke-width="1.5"/>'
HEALTH = '<rect x="12" y="7" width="6" height="16" fill="#fff"/><rect x="7" y="12" width="16" height="6" fill="#fff"/>'
SCIENCE = '<path d="M13 7h4v6l5 9H8l5-9z" fill="#fff"/><path d="M10 19h10" stroke="{c}" stroke-width="1.5"/>'
SOCIAL = '<circle cx="11" cy="11" r="3" fill="#fff"/><circle cx="19" cy="11" r="3" fill="#fff"/><path d="M6 22q0-7 5-7t5 7zM14 22q0-7 5-7t5 7z" fill="#fff"/>'
ARTS = ('<path d="M15 7q9 0 9 7t-5 5q-3 0-2 3t-3 2q-8-1-8-9t9-8z" fill="#fff"/><circle cx="11" cy="13" r="1.5" fill="#e74c3c"/>'
        '<circle cx="15" cy="10.5" r="1.5" fill="#3498db"/><circle cx="19.5" cy="12" r="1.5" fill="#f1c40f"/>')
ENGINEERING = GEAR
HUMANITIES = ('<path d="M8 10l7-4 7 4z" fill="#fff"/><rect x="10" y="11" width="2.5" height="10" fill="#fff"/>'
              '<rect x="13.8" y="11" width="2.5" height="10" fill="#fff"/><rect x="17.5" y="11" width="2.5" height="10" fill="#fff"/>'
              '<rect x="8" y="22" width="14" height="2" fill="#fff"/>')

ESO, PMAR, BASIC, STEP, GM, EVAL, GS = "#2f7fd0", "#e08a1e", "#8a5cc7", "#2aa876", "#16866f", "#c0392b", "#1c5f8f"
MOD = {"Sal": ("#d93b3b", HEALTH), "Cie": ("#16a085", SCIENCE), "Soc": ("#e5a11b", SOCIAL),
       "Art": ("#d35400", ARTS), "Ing": ("#4b5bd6", ENGINEERING), "Hu": ("#a67c52", HUMANITIES)}

buttons = [
    (ESO, BOOK), (ESO, BOOK), (ESO, BOOK), (ESO, BOOK),            # BitESO1..4
    (PMAR, STAIRS), (PMAR, STAIRS),                                # BitMej1, 2
    (BASIC, WRENCH), (BASIC, WRENCH), (BASIC, WRENCH), (BASIC, WRENCH), (BASIC, WRENCH),
    (STEP, UP), (STEP, RIGHT), ("#7f6a55", DOOR),                  # BitFleESO1, 2, BitFleDejar
    (GM, GEAR), (GM, GEAR),                                        # BitGM1, 2
    (STEP, UP), (STEP, UP),                                        # BitFleFP, BitFleGM
    (EVAL, EXAM), (EVAL, EXAM),                                    # BitEva1, 2
    (STEP, CAP),                                                   # BitFleSel
]
for name in ["Sal", "Cie", "Soc", "Art", "Ing", "Hu"]:             # first year of Bachillerato
    buttons.append(MOD[name])
for name in ["Art", "Hu", "Soc", "Ing", "Sal", "Cie"]:             # second year
    buttons.append(MOD[name])
buttons.append((GS, GEAR))                                         # BitGS
for name in ["Art", "Hu", "Soc", "Ing", "Sal", "Cie"]:             # university studies
    colour, _ = MOD[name]
    buttons.append((colour, CAP))
assert len(buttons) == 40

# Second-year discs get a darker ring, university discs a white ring.
out = ['<svg xmlns="http://www.w3.org/2000/svg" width="1120" height="28" viewBox="0 0 1120 28">',
       '<!-- The 40 image buttons of the LOMCE diagram (written by generators/buttons.py). -->']
for i, (colour, sign) in enumerate(buttons):
    ring = ' stroke="#ffffff" stroke-width="2"' if i >= 34 else (' stroke="#333333" stroke-width="1.5"' if 27 <= i <= 32 else '')
    out.append(f'<g transform="translate({i * 28} 0) scale({28 / 30:.4f})">'
               f'<circle cx="15" cy="15" r="14" fill="{colour}"{ring}/>{sign.format(c=colour)}</g>')
out.append('</svg>')
with open("botones.svg", "w") as f:
    f.write("\n".join(out) + "\n")
