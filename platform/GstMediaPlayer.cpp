#include "platform/GstMediaPlayer.h"
