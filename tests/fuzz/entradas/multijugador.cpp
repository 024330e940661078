// Fuzz entry points of play between machines: the lobby's messages, the team choice's answers, the
// modem dialog's address book and the set-up's players file.
#include <cstring>

#include "comun.h"
#include "objetivos.h"
#include "online/netplay/multijugador.h"

namespace fuzzklb {

// Whatever the bytes, a message is taken only whole, of its type's size, and what is taken is
// sent again as the same message.
void ProbarMensajesSala(const uint8_t* datos, size_t tamano)
{
    SMensajeSala m;
    if (!LeerMensajeSala(datos, tamano, m))
        return;
    FUZZ_EXIGIR(m.m_nTipo < 32);
    std::vector<uint8_t> otra;
    if (m.m_nTipo == kSalaRoster) {
        FUZZ_EXIGIR(tamano == kBytesRosterSala);
        FUZZ_EXIGIR(m.m_Roster.m_aParticipantes.size() <= static_cast<size_t>(kMaxParticipantesSala));
        for (const SParticipanteSala& p : m.m_Roster.m_aParticipantes)
            FUZZ_EXIGIR(std::memchr(p.m_szNombre, 0, sizeof p.m_szNombre) != nullptr);
        otra = CodificarRosterSala(m.m_Roster);
    } else if (tamano == 8) {
        otra = CodificarValorSala(m.m_nTipo, m.m_nValor);
    } else {
        FUZZ_EXIGIR(tamano == 4);
        otra = CodificarAvisoSala(m.m_nTipo);
    }
    SMensajeSala de_nuevo;
    FUZZ_EXIGIR(LeerMensajeSala(otra.data(), otra.size(), de_nuevo));
    FUZZ_EXIGIR(de_nuevo.m_nTipo == m.m_nTipo && de_nuevo.m_nValor == m.m_nValor);
    FUZZ_EXIGIR(CodificarRosterSala(de_nuevo.m_Roster) == CodificarRosterSala(m.m_Roster));
}

void SemillasMensajesSala(CSemillas& semillas)
{
    SEstadoSala e;
    e.m_nLocal = 40;
    e.m_nVisitante = 77;
    e.m_aParticipantes = {{"Host", 1, 40}, {"Invitado", 9, 77}};
    semillas.push_back(CodificarRosterSala(e));
    semillas.push_back(CodificarValorSala(kSalaDuracion, 116));
    semillas.push_back(CodificarValorSala(kSalaUnion, 2));
    semillas.push_back(CodificarAvisoSala(kSalaEmpezar));
}

// An answer is taken only as exactly 12 bytes of a known kind and reads back the same.
void ProbarEleccionEquipo(const uint8_t* datos, size_t tamano)
{
    SRespuestaEquipo r;
    if (!LeerRespuestaEquipo(datos, tamano, r))
        return;
    FUZZ_EXIGIR(tamano == kBytesRespuestaEquipo);
    FUZZ_EXIGIR(r.m_nTipo == kEquipoPregunta || r.m_nTipo == kEquipoReclamo);
    const std::vector<uint8_t> otra = CodificarRespuestaEquipo(r.m_nTipo, r.m_nEquipo, r.m_nPoseedor);
    FUZZ_EXIGIR(std::memcmp(otra.data(), datos, tamano) == 0);
}

void SemillasEleccionEquipo(CSemillas& semillas)
{
    semillas.push_back(CodificarRespuestaEquipo(kEquipoPregunta, 40, 40));
    semillas.push_back(CodificarRespuestaEquipo(kEquipoReclamo, 40, 3));
}

// A book is taken only from exactly 16,384 bytes; every text taken ends inside its field, and the
// book written again reads back the same.
void ProbarAgendaModem(const uint8_t* datos, size_t tamano)
{
    CAgendaModem a;
    const CAgendaModem::EResultado r = a.Decodificar(datos, tamano);
    if (r != CAgendaModem::kLeida) {
        for (int i = 0; i < CAgendaModem::kEntradas; ++i)
            FUZZ_EXIGIR(a.Entrada(i).m_szNombre[0] == 0 && a.Entrada(i).m_szNumero[0] == 0);
        return;
    }
    FUZZ_EXIGIR(tamano == CAgendaModem::kBytesFichero);
    const std::vector<uint8_t> otra = a.Codificar();
    CAgendaModem b;
    FUZZ_EXIGIR(b.Decodificar(otra.data(), otra.size()) == CAgendaModem::kLeida);
    for (int i = 0; i < CAgendaModem::kEntradas; ++i) {
        FUZZ_EXIGIR(std::strlen(a.Entrada(i).m_szNombre) < CAgendaModem::kBytesTexto);
        FUZZ_EXIGIR(std::strcmp(a.Entrada(i).m_szNombre, b.Entrada(i).m_szNombre) == 0);
        FUZZ_EXIGIR(std::strcmp(a.Entrada(i).m_szNumero, b.Entrada(i).m_szNumero) == 0);
    }
}

void SemillasAgendaModem(CSemillas& semillas)
{
    CAgendaModem a;
    a.Poner(0, "Casa", "912345678");
    a.Poner(5, "Oficina", "931112233");
    semillas.push_back(a.Codificar());
}

// The players file is taken only whole and sound, and written again it reads back the same.
void ProbarJugadoresMulti(const uint8_t* datos, size_t tamano)
{
    SJugadoresMultiLeidos l;
    if (!LeerJugadoresMulti(datos, tamano, l))
        return;
    FUZZ_EXIGIR(tamano == kBytesJugadoresMulti);
    FUZZ_EXIGIR(l.m_nTipo >= 0 && l.m_nTipo <= 3);
    FUZZ_EXIGIR(l.m_sMaquina.size() < 256);
    const char* const nombres[3] = {l.m_asNombres[0].c_str(), l.m_asNombres[1].c_str(), l.m_asNombres[2].c_str()};
    const std::vector<uint8_t> otra = CodificarJugadoresMulti(l.m_nTipo, l.m_sMaquina.c_str(), l.m_abActivos, nombres);
    SJugadoresMultiLeidos m;
    FUZZ_EXIGIR(LeerJugadoresMulti(otra.data(), otra.size(), m));
    FUZZ_EXIGIR(m.m_nTipo == l.m_nTipo && m.m_sMaquina == l.m_sMaquina);
    for (int i = 0; i < 3; ++i)
        FUZZ_EXIGIR(m.m_abActivos[i] == l.m_abActivos[i] && m.m_asNombres[i] == l.m_asNombres[i]);
}

void SemillasJugadoresMulti(CSemillas& semillas)
{
    const bool activos[3] = {true, false, true};
    const char* const nombres[3] = {"Ana", "", "Carla"};
    semillas.push_back(CodificarJugadoresMulti(kConexionRed, "MAQUINA", activos, nombres));
}

}  // namespace fuzzklb
