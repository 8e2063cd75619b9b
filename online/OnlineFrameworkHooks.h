#pragma once
// Fills the framework's hooks (framework/FrameworkNeighbours.h) with the online services: the server's
// clock of the backend manager, and the "sequence_completed" analytics event with its text parameter
// "sequence_name", each only while its manager exists.
void InstallOnlineFrameworkHooks();
