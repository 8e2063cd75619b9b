// The program library: boot, front end and command runner.
