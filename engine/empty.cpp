// Placeholder so that an engine library with no sources yet still builds.
