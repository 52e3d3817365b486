"""The collectible toys: glossy vinyl parts and the 55 figures made of them."""
