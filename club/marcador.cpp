// Result records of the manager: which record a match may replace.
#include "club/marcador.h"

ERegistroResultado ClasificarResultado(const CMarcador& partido, bool enCasa, bool esLocal)
{
    if (partido.m_nLocal == partido.m_nVisitante)
        return ERegistroResultado::Ninguno;
    const bool ganaLocal = partido.m_nLocal > partido.m_nVisitante;
    const bool gana = esLocal ? ganaLocal : !ganaLocal;
    if (enCasa)
        return gana ? ERegistroResultado::VictoriaLocal : ERegistroResultado::DerrotaLocal;
    return gana ? ERegistroResultado::VictoriaVisitante : ERegistroResultado::DerrotaVisitante;
}

bool SuperaRecord(ERegistroResultado tipo, const CMarcador& partido, const CMarcador& record)
{
    if (tipo == ERegistroResultado::Ninguno)
        return false;
    const int d = partido.Diferencia();
    const int dr = record.Diferencia();
    if (d != dr)
        return d > dr;
    // With the same difference, the winner's goals decide; the winner's side
    // is the one with more goals, whichever side the team played on.
    const int ganador = partido.m_nLocal > partido.m_nVisitante ? partido.m_nLocal : partido.m_nVisitante;
    const int ganadorRecord = record.m_nLocal > record.m_nVisitante ? record.m_nLocal : record.m_nVisitante;
    return ganador > ganadorRecord;
}
