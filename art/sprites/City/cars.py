"""The cars that bring the visitors, arriving and leaving."""

from kit.iso import Picture
from kit.palette import BLUE, CORAL, INK, LEAF, MINT, NAVY, ORANGE, PINK, PURPLE, RED, SUN, TEAL, WHITE
from sprites.City.parts.colours import GOLD, MARBLE
from sprites.City.parts.vehicles import HATCH, JEEP, OPEN, PICKUP, SALOON, SPORTS, VAN, Car, car

CARS = (
    Car(SALOON, BLUE),
    Car(HATCH, CORAL, WHITE),
    Car(SALOON, SUN, extra="taxi"),
    Car(VAN, TEAL, WHITE, "surf"),
    Car(PICKUP, ORANGE, extra="cargo"),
    Car(JEEP, LEAF, WHITE, "luggage"),
    Car(OPEN, PINK),
    Car(VAN, MINT, PINK, "cone"),
    Car(HATCH, RED, WHITE, "luggage"),
    Car(SPORTS, PURPLE, NAVY, "spoiler"),
    Car(OPEN, MARBLE),
    Car(SPORTS, GOLD, INK, "spoiler"),
)


def on_the_road(pic, model, heading):
    """A little under full size, which leaves a gap between the cars of a queue."""
    car(pic.at(0, 0, 0, 0.88), model, heading)


def sprites():
    for number, model in enumerate(CARS, 1):
        yield f"car_come_{number}", Picture.of(on_the_road, model, 1).svg()
        yield f"car_leave_{number}", Picture.of(on_the_road, model, -1).svg()
