// Keeps the services library non-empty until its first stand-in lands.
