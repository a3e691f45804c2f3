"""The rival's stage look, drawn to match her portrait: one body per rival of
the roster (her portrait's skin tone under her hair colour) and every hair
style in every hair colour. The game draws these in place of the body and the
drawn hair sprite (RivalLook); the hair style stays the one the stage drew.
Called last from generate.main(), so earlier sprites keep their gradient ids."""
import os
import re


def recoloured(svg, old, new, shade):
    """The SVG text with colour `old` and its shades toward black and white
    turned into the same shades of `new`."""
    table = {}
    for step in range(100, -101, -1):  # the nearest shade to the base wins a clash
        k = step / 100.0
        table[shade(old, k).upper()] = shade(new, k).upper()
    table[old.upper()] = new.upper()
    return re.sub(r"#[0-9A-Fa-f]{6}", lambda m: table.get(m.group(0).upper(), m.group(0)), svg)


def write_rivals(G):
    H, SKIN, shade = G.HAIRC, G.SKIN, G.shade
    # bodies: rival n of the roster (generate.RIVALS) in her skin and hair
    for i, (sk, hc, _style, _top, _bg) in enumerate(G.RIVALS, 1):
        s, sh = SKIN[sk]
        G.save("model/rivals", "ModelRival_%02d" % i, G.MW_, G.MH_,
               G.body_parts(s, sh, "#3E2A22", shade(H[hc], -0.3) if hc not in ("pink", "lilac") else "#2F2236",
                            "#B4626A", 1, slip="#E9E0F5", shoe="#B98AD0", hair=H[hc]))
    # hair: every style of the wardrobe in every hair colour but its own
    out = os.path.join(G.ART, "wearables", "rival_hair")
    os.makedirs(out, exist_ok=True)
    for name in sorted(n for n, w in G.WEARABLES.items() if w.get("category") == "hair"):
        path = os.path.join(G.ART, "wearables", "hair", name + ".svg")
        with open(path) as fh:
            svg = fh.read()
        counts = {c: svg.upper().count(v.upper()) for c, v in H.items()}
        base = max(sorted(counts), key=lambda c: counts[c])
        if counts[base] == 0:
            continue
        for colour in sorted(H):
            if colour == base:
                continue
            stem = "Rival%s_%s" % (name, colour)  # "RivalHair_03_blonde"
            assert stem not in G.NAMES, "duplicate sprite name " + stem
            target = os.path.join(out, stem + ".svg")
            with open(target, "w") as fh:
                fh.write(recoloured(svg, H[base], H[colour], shade))
            G.NAMES[stem] = target
