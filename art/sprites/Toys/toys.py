"""The toys' portraits, `toy_1` to `toy_55`."""

from toykit.figures import FIGURES, SIZE

WIDTH = 380


def sprites():
    for toy_id, figure in enumerate(FIGURES, 1):
        yield f"toy_{toy_id}", (f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{WIDTH}" '
                                f'viewBox="0 0 {SIZE} {SIZE}">{figure}</svg>')
