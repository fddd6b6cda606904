#include "steuer_berechnung.h"
