"""Sprites of the way back: the soft fade that shows the mode list goes on
above its top edge. Called from generate.main()."""

# The mode list's background where the list's top edge sits (its sky, about a
# quarter of the way down).
LIST_SKY = "#DAD8F7"


def write_navigation(G):
    rect, lin, save = G["rect"], G["lin"], G["save"]
    save("ui", "ListFadeTop", 900, 100,
         [rect(0, 0, 900, 100, 0, lin([(0, LIST_SKY, 1), (0.35, LIST_SKY, 0.8), (1, LIST_SKY, 0)]), None)])
