// The club model's decision on offers, installed as the team steps' weekly
// offer pass and contract season change.
#pragma once

void InstalarOfertas();
