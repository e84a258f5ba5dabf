// The watchdog of a test program: a thread that ends the program when its current test runs
// past its bound, after printing the test's name and where the thread that runs the tests
// stands. A hang then costs minutes and shows its place, instead of the program's whole ctest
// limit and a bare "Timeout".
#pragma once
#include <windows.h>

// A test's bound unless it gives its own: well inside the programs' ctest limits (ten minutes
// for a headless program, twenty-five for a window test). Beside two other window test
// programs the longest tests take some forty seconds (but for the few that give their own
// bound), and a loaded machine runs window tests some four times slower still.
const int DEFAULT_TEST_BOUND_S = 300;

// The exit code of a program that the watchdog ended (as the shell's timeout command ends).
const UINT WATCHDOG_EXIT_CODE = 124;

// Gives the current test a bound of nSeconds from its start in place of the default; pszWhy
// says why it needs it, and is printed with the test's name when the bound runs out. Called at
// the test's start.
void SetTestBound(int nSeconds, const char* pszWhy);

// The real time left of the current test's bound, in ms (0 when it has run out): a helper that
// waits for something on the test's behalf gives up before it, to fail the test by itself with
// what it waited for.
DWORD TestTimeLeftMs();

// The test program's entry starts the watchdog on the thread that runs the tests, arms it with
// the default bound at every test's start and end (pszWhat, copied, names what runs: the test,
// or what follows it up to the next) and stops it after the last.
void StartWatchdog();
void ArmWatchdog(const char* pszName);
void StopWatchdog();
