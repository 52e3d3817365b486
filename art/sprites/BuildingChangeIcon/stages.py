"""For every decoration stage of every attraction, a picture of what the stage adds."""

from kit.iso import Picture
from sprites.City.attractions.catalogue import ATTRACTIONS
from sprites.City.attractions.design import LOOK_STAGES

ICON = (128, 128)


def icon(picture):
    """Every icon's contour is as thick, however much its picture shrinks."""
    sheet = picture.sheet
    return picture.outlined(max(sheet.right - sheet.left, sheet.bottom - sheet.top) / 60).svg(frame=ICON)


def sprites():
    for attraction in ATTRACTIONS.values():
        pictures = {first: Picture.of(attraction.portrait, look) for look, (first, _) in LOOK_STAGES.items()}
        pictures.update((piece.first, Picture.of(piece.close_up or piece.draw)) for piece in attraction.pieces)
        for stage, picture in sorted(pictures.items()):
            yield f"BuildingChangeIcon/stage_{attraction.id}_{stage}", icon(picture)
