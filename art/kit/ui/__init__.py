"""The kit for pictures in windows: outlines (`paths`), a glossy way to paint them (`drawing`) and common `props`."""
