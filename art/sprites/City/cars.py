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


def sprites():
    for number, model in enumerate(CARS, 1):
        yield f"car_come_{number}", Picture.of(car, model, 1).outlined(3.6, 1).svg(0.9)
        yield f"car_leave_{number}", Picture.of(car, model, -1).outlined(3.6, 1).svg(0.9)
