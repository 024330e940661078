// The installed operations of the match day (one set for the program).
#include "competitions/enlacepartido.h"

CEnlacePartido& EnlacePartido()
{
    static CEnlacePartido enlace;
    return enlace;
}
