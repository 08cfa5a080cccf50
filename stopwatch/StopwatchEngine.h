#pragma once

// Filled in by the stopwatch work.
class StopwatchEngine {};
