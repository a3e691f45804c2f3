"""What the scene generators share: the text and call entries they write, and
the writer that lays a scene out as JSON with small values inline.

Standard library only.
"""
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SCENES = os.path.join(ROOT, "assets", "scenes")


def text(t, size, **props):
    """A text component: its words and size, then the given properties in
    their order (a property given as None is left out)."""
    o = {"text": t, "size": size}
    o.update((k, v) for k, v in props.items() if v is not None)
    return o


def call(target, behaviour, handler, args=None):
    """A button's or an animation event's call of a behaviour's handler."""
    b = {"target": target, "behaviour": behaviour, "handler": handler}
    if args is not None:
        b["args"] = args
    return b


def dump(v, expands, indent=0):
    """`v` as JSON: a dict or list for which `expands` holds one entry per
    line, anything else inline."""
    pad = " " * indent
    if isinstance(v, dict) and expands(v):
        parts = [pad + " " + json.dumps(k) + ": " + dump(x, expands, indent + 1).lstrip() for k, x in v.items()]
        return pad + "{\n" + ",\n".join(parts) + "\n" + pad + "}"
    if isinstance(v, list) and expands(v):
        return pad + "[\n" + ",\n".join(dump(x, expands, indent + 1) for x in v) + "\n" + pad + "]"
    return pad + json.dumps(v, ensure_ascii=False)


def write(scenes, check):
    """Writes each (path, text) whose file differs; with `check` only reports
    them. Returns the exit status: 1 when checking found a file out of date."""
    changed = []
    for path, out in scenes:
        json.loads(out)  # the writer's own sanity check
        old = open(path, encoding="utf-8").read() if os.path.exists(path) else None
        if old != out:
            changed.append(path)
            if not check:
                os.makedirs(os.path.dirname(path), exist_ok=True)
                with open(path, "w", encoding="utf-8") as f:
                    f.write(out)
    for p in changed:
        print(("out of date: " if check else "wrote ") + os.path.relpath(p, ROOT))
    return 1 if check and changed else 0
