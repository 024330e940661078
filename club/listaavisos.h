// CListaAvisos: a list of notices sorted by type (the latest first within a
// type), the operations over the nine queues of a club office (one per
// sender), the filtered views that the notice screens read, and the game's
// difficulty figure.
//
// Stream form of a list: u32 count, then the notices (core/aviso.h). The
// queues are nine lists in queue order 0..8.
#pragma once
#include <cstdint>

#include "core/aviso.h"
#include "platform/lienzo/lista.h"

class CNXInputStream;
class CNXOutputStream;

// The template categories that the notice screens list (the hub's staff tabs and the staff
// messages dialog): a notice filed in another category is never seen. The game files every notice
// in one of them; only the answers' texts (9) and the hub's dismissals, shown and never filed, are
// outside.
constexpr int kCategoriaListadaMinima = 0, kCategoriaListadaMaxima = 2;

// An entry of a filtered view: the template priority and the notice (not owned).
struct CRefAviso {
    uint32_t m_nPrioridad = 0;
    CNXAviso* m_pAviso = nullptr;
};

using CListaRefAvisos = CLista<CRefAviso>;
using CListaPunterosAviso = CLista<CNXAviso*>;

class CListaAvisos : public CLista<CNXAviso> {
public:
    // Inserts a copy as the first of its type, unless an equal notice of that
    // type is present; a variant of 0 is drawn 1..n from the template's n
    // variants (1 without variants).
    void Anadir(const CNXAviso& aviso);
    int BuscarPrimero(uint32_t tipo) const;  // index of the first of the type, or -1
    void Borrar(const CNXAviso& aviso);      // every equal notice
    void BorrarTipo(uint32_t tipo);
    void Quitar(uint32_t tipo, uint32_t jugador);
    void QuitarJugador(uint32_t jugador);
    void QuitarJugadorEquipo(uint32_t jugador, uint32_t equipo);
    // Notices whose template category lies in [min, max].
    int Contar(int minimo, int maximo) const;
    // The notices of those categories, highest template priority first.
    void Filtrar(int minimo, int maximo, CListaRefAvisos& salida);
    // The notices of a template kind with the highest priority among them.
    void MasImportantes(int clase, CListaPunterosAviso& salida);
    void SetNumero(int n) { SetSize(n); }
    CNXAviso& InsertarEn(int i);

    // False, list empty, on a short read or a type lower than the one before.
    bool Leer(CNXInputStream& f);
    // Throws the stream's integer on a short write.
    void Escribir(CNXOutputStream& f) const;

private:
    template <class Condicion>
    void BorrarSi(Condicion condicion);
};

// The nine queues of a club office, one per sender.
class CColasAvisos {
public:
    static constexpr int kNumColas = 9;
    static constexpr int kColaAsistente = 8;  // also holds notices of absent senders

    CListaAvisos m_aColas[kNumColas];

    CListaAvisos& operator[](int i) { return m_aColas[i]; }
    const CListaAvisos& operator[](int i) const { return m_aColas[i]; }

    void BorrarAvisoColas(const CNXAviso& aviso);
    void QuitarTipoColas(uint32_t tipo);
    void QuitarAvisoColas(uint32_t tipo, uint32_t jugador);
    void QuitarJugadorColas(uint32_t jugador);
    void QuitarJugadorEquipoColas(uint32_t jugador, uint32_t equipo);
    void MasImportantesColas(int clase, CListaPunterosAviso& salida);
    void VaciarColasAvisos();
    int ContarAvisos() const;
    // Reads all nine lists; true when the stream reports no error at the end.
    bool LeerColasAvisos(CNXInputStream& f);
    void EscribirColasAvisos(CNXOutputStream& f) const;
};

// The sender name of queue 0..8 ("" for any other).
const char* NombreRemitenteAviso(int cola);

// The difficulty figure 4..10 of four options (automatic line-ups, automatic
// renewals, automatic finances, affiliates).
int CalcularNivelDificultad(bool opcion0, bool opcion18, bool opcion10, bool opcion5);
