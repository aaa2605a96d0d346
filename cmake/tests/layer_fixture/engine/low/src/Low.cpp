// Configure-only fixture: never compiled.
