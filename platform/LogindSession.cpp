#include "platform/LogindSession.h"
