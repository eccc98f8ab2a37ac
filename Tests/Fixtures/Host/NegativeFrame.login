# A line at a frame before the first one the host runs is refused.
-5 login hero
