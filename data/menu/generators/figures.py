import math
SKIN="#f2c29b"; HAIR="#6b3e1f"; SWEATER="#2f6fd0"; SWEATER_D="#24589f"; TROUSERS="#7a4a24"; TROUSERS_D="#5e3719"; SHOE="#3a2a20"; OUT="#2b2b2b"

def leg(x, y, angle, colour, length=62):
    # a leg hanging from (x,y), rotated by angle degrees (positive = forward/right)
    return (f'<g transform="translate({x} {y}) rotate({-angle:.1f}) translate({-x} {-y})">'
            f'<rect x="{x-6}" y="{y}" width="12" height="{length}" rx="5" fill="{colour}" stroke="{OUT}" stroke-width="1"/>'
            f'<ellipse cx="{x+4}" cy="{y+length+1}" rx="9" ry="4.5" fill="{SHOE}"/></g>')

def arm(x, y, angle, colour):
    return (f'<g transform="translate({x} {y}) rotate({-angle:.1f}) translate({-x} {-y})">'
            f'<rect x="{x-5}" y="{y}" width="10" height="44" rx="5" fill="{colour}" stroke="{OUT}" stroke-width="1"/>'
            f'<circle cx="{x}" cy="{y+46}" r="5" fill="{SKIN}" stroke="{OUT}" stroke-width="0.8"/></g>')

def side_frame(i):
    # walking to the right, six-frame cycle
    swing = [24, 12, -4, -24, -12, 4][i]
    bob = [0, -1, -2, 0, -1, -2][i]
    hip_x, hip_y = 28, 98 + bob
    parts = []
    parts.append(arm(28, 42 + bob, -swing * 0.9, SWEATER_D))        # far arm
    parts.append(leg(hip_x, hip_y, -swing, TROUSERS_D))              # far leg
    parts.append(leg(hip_x, hip_y, swing, TROUSERS))                 # near leg
    # body
    parts.append(f'<rect x="15" y="{36+bob}" width="26" height="66" rx="10" fill="{SWEATER}" stroke="{OUT}" stroke-width="1.2"/>')
    parts.append(f'<rect x="16" y="{94+bob}" width="24" height="6" fill="{SWEATER_D}"/>')
    # head in profile facing right
    hy = 20 + bob
    parts.append(f'<rect x="24" y="{hy+12}" width="8" height="8" fill="{SKIN}"/>')
    parts.append(f'<circle cx="29" cy="{hy}" r="13" fill="{SKIN}" stroke="{OUT}" stroke-width="1.2"/>')
    parts.append(f'<path d="M16 {hy+2} C15 {hy-16} 40 {hy-20} 42 {hy-4} C36 {hy-9} 30 {hy-9} 26 {hy-6} C24 {hy} 22 {hy+6} 18 {hy+8} Z" fill="{HAIR}"/>')
    parts.append(f'<circle cx="36" cy="{hy-1}" r="1.8" fill="{OUT}"/>')
    parts.append(f'<path d="M41 {hy+1} L44 {hy+4} L41 {hy+5}" fill="{SKIN}" stroke="{OUT}" stroke-width="0.8"/>')
    parts.append(f'<path d="M35 {hy+7} Q38 {hy+9} 40 {hy+7}" fill="none" stroke="#b0413e" stroke-width="1.2"/>')
    parts.append(arm(28, 42 + bob, swing * 0.9, SWEATER))            # near arm
    return parts

def front_frame(turn):
    # turn 0.5: three-quarter view, 1: facing the viewer
    parts = []
    cx = 28
    parts.append(leg(cx - 7, 98, 2, TROUSERS))
    parts.append(leg(cx + 7, 98, -2, TROUSERS))
    parts.append(arm(cx - 15, 42, -8, SWEATER_D if turn < 1 else SWEATER))
    parts.append(arm(cx + 15, 42, 8, SWEATER))
    parts.append(f'<rect x="{cx-15}" y="36" width="30" height="66" rx="11" fill="{SWEATER}" stroke="{OUT}" stroke-width="1.2"/>')
    parts.append(f'<path d="M{cx-6} 37 L{cx} 45 L{cx+6} 37" fill="#ffffff" stroke="{OUT}" stroke-width="0.8"/>')
    parts.append(f'<rect x="{cx-14}" y="94" width="28" height="6" fill="{SWEATER_D}"/>')
    hy = 20
    off = 3 if turn < 1 else 0
    parts.append(f'<rect x="{cx-4}" y="{hy+12}" width="8" height="8" fill="{SKIN}"/>')
    parts.append(f'<circle cx="{cx}" cy="{hy}" r="13.5" fill="{SKIN}" stroke="{OUT}" stroke-width="1.2"/>')
    parts.append(f'<path d="M{cx-14} {hy+3} C{cx-16} {hy-18} {cx+16} {hy-18} {cx+14} {hy+3} C{cx+10} {hy-8} {cx-2} {hy-10} {cx-8} {hy-6} C{cx-10} {hy-2} {cx-12} {hy} {cx-14} {hy+3} Z" fill="{HAIR}"/>')
    parts.append(f'<circle cx="{cx-5+off}" cy="{hy}" r="1.9" fill="{OUT}"/>')
    parts.append(f'<circle cx="{cx+5+off}" cy="{hy}" r="1.9" fill="{OUT}"/>')
    parts.append(f'<circle cx="{cx-8+off}" cy="{hy+5}" r="2.2" fill="#f29a8e" opacity="0.7"/>')
    parts.append(f'<circle cx="{cx+8+off}" cy="{hy+5}" r="2.2" fill="#f29a8e" opacity="0.7"/>')
    parts.append(f'<path d="M{cx-5+off} {hy+6} Q{cx+off} {hy+11} {cx+5+off} {hy+6}" fill="none" stroke="#b0413e" stroke-width="1.4"/>')
    if turn >= 1:
        # arms a little open, welcoming
        parts[2] = arm(cx - 15, 42, -18, SWEATER)
        parts[3] = arm(cx + 15, 42, 18, SWEATER)
    return parts

def back_frame(i):
    # seen from behind, stepping into the doorway: smaller at each frame
    s = 1.0 - 0.06 * i
    swing = [10, -10, 10, -10, 10][i]
    parts = []
    cx = 28
    parts.append(leg(cx - 7, 98, swing * 0.4, TROUSERS))
    parts.append(leg(cx + 7, 98, -swing * 0.4, TROUSERS))
    parts.append(arm(cx - 15, 42, -6 + swing * 0.5, SWEATER))
    parts.append(arm(cx + 15, 42, 6 - swing * 0.5, SWEATER))
    parts.append(f'<rect x="{cx-15}" y="36" width="30" height="66" rx="11" fill="{SWEATER}" stroke="{OUT}" stroke-width="1.2"/>')
    parts.append(f'<rect x="{cx-14}" y="94" width="28" height="6" fill="{SWEATER_D}"/>')
    parts.append(f'<rect x="{cx-10}" y="44" width="20" height="26" rx="5" fill="#e0a21b" stroke="{OUT}" stroke-width="1"/>')  # school bag
    parts.append(f'<rect x="{cx-4}" y="{32}" width="8" height="6" fill="{SKIN}"/>')
    parts.append(f'<circle cx="{cx}" cy="20" r="13.5" fill="{HAIR}" stroke="{OUT}" stroke-width="1.2"/>')
    parts.append(f'<ellipse cx="{cx-14}" cy="21" rx="2.5" ry="4" fill="{SKIN}" stroke="{OUT}" stroke-width="0.8"/>')
    parts.append(f'<ellipse cx="{cx+14}" cy="21" rx="2.5" ry="4" fill="{SKIN}" stroke="{OUT}" stroke-width="0.8"/>')
    body = "".join(parts)
    # scale about the feet (bottom centre)
    return [f'<g transform="translate({cx} 166) scale({s:.3f}) translate({-cx} -166)">{body}</g>']

def strip(frames, name, comment):
    w = 56 * len(frames)
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="168" viewBox="0 0 {w} 168">',
           f'<!-- {comment} -->']
    for i, parts in enumerate(frames):
        out.append(f'<g id="frame{i}" transform="translate({56*i} 0)">' + "".join(parts) + '</g>')
    out.append('</svg>')
    open(name, "w").write("\n".join(out) + "\n")

strip([side_frame(i) for i in range(6)] + [front_frame(0.5), front_frame(1)], "guia.svg",
      "The guide figure, eight frames of 56x168: 0-5 walking to the right, 6-7 turning to face the viewer.")
strip([back_frame(i) for i in range(5)], "puerta.svg",
      "The guide figure from behind stepping into a doorway, five frames of 56x168.")
