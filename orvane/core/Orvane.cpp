// Placeholder so the framework library has a source until its first subsystem lands.
