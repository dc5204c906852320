#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Mevrano developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Draws the program icon and the button glyphs as XPM files in ui/icons.
# The XPMs are compiled into the program; rerun this after changing a drawing.
import os
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "ui", "icons")
import math
def xpm(name, rows, palette):
    h=len(rows); w=len(rows[0])
    used=sorted(set(''.join(rows)))
    out=[f"/* XPM */", f"static const char* const {name}[] = {{", f'"{w} {h} {len(used)} 1",']
    for c in used: out.append(f'"{c} c {palette[c]}",')
    for i,r in enumerate(rows):
        assert len(r)==w,(name,i,len(r))
        out.append(f'"{r}"'+(',' if i<h-1 else ''))
    out.append('};')
    return '\n'.join(out)+'\n'

# program icon 32x32: a blue tile, a yellow ruler across the top half, and
# two white arrows pointing opposite ways below it (convert back and forth)
W=32
g=[[' ']*W for _ in range(W)]
for y in range(W):
    for x in range(W):
        # rounded corners radius 4
        cx=min(max(x,4),27); cy=min(max(y,4),27)
        if (x-cx)**2+(y-cy)**2<=16.5: g[y][x]='b'
        if (x-cx)**2+(y-cy)**2<=16.5 and ((x-cx)**2+(y-cy)**2>9.5 or x in(0,31) or y in(0,31)): g[y][x]='k'
# ruler
for y in range(6,13):
    for x in range(4,28): g[y][x]='y'
for x in range(4,28): g[6][x]='k'; g[12][x]='k'
for y in range(6,13): g[y][4]='k'; g[y][27]='k'
for i,x in enumerate(range(7,26,3)):
    L=4 if i%2==0 else 2
    for y in range(7,7+L): g[y][x]='k'
# arrows: right-pointing at row 17..21, left-pointing at 22..26
def arrow(y0,right):
    shaft=range(7,22) if right else range(10,25)
    for y in range(y0+1,y0+3):
        for x in shaft: g[y][x]='w'
    for d in range(0,4):
        for y in range(y0+1-d,y0+3+d):
            x=(22+3-d) if right else (9-3+d)
            g[y][x]='w'
arrow(16,True); arrow(23,False)
icon=[''.join(r) for r in g]
pal={' ':'None','b':'#1f5fa8','k':'#0b2c55','y':'#f2c230','w':'#ffffff'}
open(OUT+'/mevrano_32.xpm','w').write(xpm('mevrano_32_xpm',icon,pal))

# calculator 16x16
calc=[
"                ",
"  kkkkkkkkkkkk  ",
"  kggggggggggk  ",
"  kgkkkkkkkkgk  ",
"  kgkddddddkgk  ",
"  kgkddddddkgk  ",
"  kgkkkkkkkkgk  ",
"  kggggggggggk  ",
"  kgwwgwwgrrgk  ",
"  kggggggggggk  ",
"  kgwwgwwgwwgk  ",
"  kggggggggggk  ",
"  kgwwgwwgwwgk  ",
"  kggggggggggk  ",
"  kkkkkkkkkkkk  ",
"                ",
]
cpal={' ':'None','k':'#000000','g':'#c0c0c0','d':'#80c080','w':'#ffffff','r':'#c00000'}
open(OUT+'/calculator_16.xpm','w').write(xpm('calculator_16_xpm',calc,cpal))
# greyed: outlines in dark grey with a white shadow one pixel down-right, no colour
grey=[[' ']*16 for _ in range(16)]
for y in range(16):
    for x in range(16):
        if calc[y][x]=='k':
            if y+1<16 and x+1<16 and calc[y+1][x+1] in ' ': grey[y+1][x+1]='w'
for y in range(16):
    for x in range(16):
        if calc[y][x]=='k': grey[y][x]='s'
        elif calc[y][x] in 'dr': grey[y][x]='s'
gpal={' ':'None','s':'#808080','w':'#ffffff'}
open(OUT+'/calculator_16_disabled.xpm','w').write(xpm('calculator_16_disabled_xpm',[''.join(r) for r in grey],gpal))

# exit: an open door with a green arrow leaving it
door=[
"                ",
"  kkkkkkkk      ",
"  kbbbbbbk      ",
"  kbkbbbbk      ",
"  kbbkbbbk      ",
"  kbbbkbbk   g  ",
"  kbbbbkbk   gg ",
"  kbbbbbkkgggggg",
"  kbbbbbkkgggggg",
"  kbbbbbkk   gg ",
"  kbbbbbkk   g  ",
"  kbbbbkbk      ",
"  kbbbkbbk      ",
"  kbbkbbbk      ",
"  kkkkkkkk      ",
"                ",
]
dpal={' ':'None','k':'#402000','b':'#a06030','g':'#00a000'}
open(OUT+'/exit_16.xpm','w').write(xpm('exit_16_xpm',door,dpal))
