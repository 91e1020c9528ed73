// Lets a layer library build while its folder holds no sources of its own.
