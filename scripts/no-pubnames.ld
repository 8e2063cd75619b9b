/* Linked into every program: drops GCC's name indexes for the debugger (.debug_gnu_pubnames and
   .debug_gnu_pubtypes), which GCC 12 writes with split debug information whatever the flags. Debuggers
   find names without them (a little slower); valgrind and the sanitizers never read them. */
SECTIONS { /DISCARD/ : { *(.debug_gnu_pubnames) *(.debug_gnu_pubtypes) } } INSERT AFTER .debug_str;
