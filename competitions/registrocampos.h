// A competition record's fields named once for both directions: core's field step (CPasoCampos)
// with the competitions' own kinds beside it, a date, a match, a one-match cup's record, how far a
// settlement has gone and a deciding match, a match a record may hold, tables of counted lists and
// a round-robin league's calendar. The same list writes a record through CEscrituraCompeticion and
// reads it back through CLecturaCompeticion (inside IntentarRegistro), so that the two cannot drift
// apart; as in core's form, a list takes its record as `const R&` to write and as `R&` to read.
#pragma once
#include <type_traits>

#include "competitions/desempateliga.h"
#include "competitions/registrolistas.h"
#include "core/fecha.h"
#include "core/partido.h"
#include "core/registroflujo.h"
#include "platform/lienzo/flujo.h"

template <class TFlujo>
class CPasoCompeticion : public CPasoCampos<TFlujo> {
    using CPaso = CPasoCampos<TFlujo>;

public:
    using CPaso::CPaso;
    using CPaso::kLee;
    // What a field of kind T is on this side: the record's own to read into, a const one to write.
    template <class T>
    using Dato = std::conditional_t<kLee, T&, const T&>;

    // A record's tag (EscribirEtiqueta's form): read, another tag refuses the record.
    void Etiqueta(const char* letras, int nLetras)
    {
        if constexpr (kLee)
            LeerEtiqueta(this->Flujo(), letras, nLetras);
        else
            EscribirEtiqueta(this->Flujo(), letras, nLetras);
    }
    // The first n items of a list (values, matches or dates), in order: written, an empty item (a
    // 0, a blank match or date) stands for each one beyond the list's end; read, the list is sized
    // to n first.
    template <class TLista>
    void Primeros(TLista& lista, int n)
    {
        if constexpr (kLee) {
            lista.SetSize(n);
            for (int i = 0; i < n; ++i)
                Elemento(lista[i]);
        } else {
            using T = std::remove_cvref_t<decltype(lista[0])>;
            for (int i = 0; i < n; ++i) {
                if (i < lista.GetNum())
                    Elemento(lista[i]);
                else
                    Elemento(T{});
            }
        }
    }
    // A date (four bytes, CNXDate's stream form).
    void Fecha(Dato<CNXDate> d)
    {
        if constexpr (kLee)
            d.Leer(this->Flujo());
        else
            d.Escribir(this->Flujo());
    }
    // A match record, whole.
    void Partido(Dato<CPartido> p)
    {
        if constexpr (kLee)
            p.Cargar(this->Flujo());
        else
            p.Guardar(this->Flujo());
    }
    // An item of a list by its kind: a value, a match or a date.
    template <class T>
    void Elemento(T&& e)
    {
        using TDato = std::remove_cvref_t<T>;
        if constexpr (std::is_same_v<TDato, CPartido>)
            Partido(e);
        else if constexpr (std::is_same_v<TDato, CNXDate>)
            Fecha(e);
        else
            this->Campo(e);
    }
    // A one-match cup's record after its tag: its two clubs, the match, its date, the champion and
    // the runner-up.
    void FinalUnica(Dato<uint16_t> primero, Dato<uint16_t> segundo, Dato<CPartido> partido, Dato<CNXDate> fecha,
                    Dato<uint16_t> campeon, Dato<uint16_t> subcampeon)
    {
        this->Campo(primero);
        this->Campo(segundo);
        Partido(partido);
        Fecha(fecha);
        this->Campo(campeon);
        this->Campo(subcampeon);
    }
    // A match a record may hold (RegistroListas::EscribirPartidoOpcional): a flag byte, then the
    // match when present; read, the old match is deleted first and a flag other than 0 or 1
    // refuses the record.
    void PartidoOpcional(Dato<CPartido*> p)
    {
        if constexpr (kLee)
            RegistroListas::LeerPartidoOpcional(this->Flujo(), p);
        else
            RegistroListas::EscribirPartidoOpcional(this->Flujo(), p);
    }
    // A list kept with its count (RegistroListas::EscribirLista): read, a count other than the
    // list's present size refuses the record.
    template <class TLista>
    void Lista(TLista& lista)
    {
        if constexpr (kLee)
            RegistroListas::LeerLista(this->Flujo(), lista);
        else
            RegistroListas::EscribirLista(this->Flujo(), lista);
    }
    // A list kept with its count, up to `maximo` (RegistroListas::LeerListaHasta): read, it is
    // sized as the record says, a larger count refusing the record.
    template <class T>
    void ListaHasta(CLista<T>& lista, int maximo)
    {
        if constexpr (kLee)
            RegistroListas::LeerListaHasta(this->Flujo(), lista, maximo);
        else
            RegistroListas::EscribirLista(this->Flujo(), lista);
    }
    // A table of such lists, in order.
    template <class TListas>
    void Listas(TListas& listas)
    {
        for (auto& lista : listas)
            Lista(lista);
    }
    // Two lists of one length, ids and their values (RegistroListas::EscribirPares): read, they are
    // sized as the record says, a count above `maximo` or beyond the bytes left refusing it.
    template <class TIds, class TValores>
    void Pares(TIds& ids, TValores& valores, int maximo)
    {
        if constexpr (kLee)
            RegistroListas::LeerPares(this->Flujo(), ids, valores, maximo);
        else
            RegistroListas::EscribirPares(this->Flujo(), ids, valores, maximo);
    }
    // A round-robin league's calendar (RegistroListas::EscribirCalendarioLiga): its matchday count
    // and matches a matchday, every match, every date, the champion and the runner-up. A list of
    // another size than those counts refuses the write; read, other counts refuse the record.
    void CalendarioLiga(int jornadas, int porJornada, CLista<CPartido>& partidos, CLista<CNXDate>& fechas,
                        Dato<uint16_t> campeon, Dato<uint16_t> subcampeon)
    {
        if constexpr (kLee)
            RegistroListas::LeerCalendarioLiga(this->Flujo(), jornadas, porJornada, partidos, fechas, campeon,
                                               subcampeon);
        else
            RegistroListas::EscribirCalendarioLiga(this->Flujo(), jornadas, porJornada, partidos, fechas, campeon,
                                                   subcampeon);
    }
    // A part kept by its own Guardar and Cargar (a group stage, a pot): its refusal refuses the
    // record.
    template <class TParte>
    void Parte(TParte& parte)
    {
        bool bien = false;
        if constexpr (kLee)
            bien = parte.Cargar(this->Flujo());
        else
            bien = parte.Guardar(this->Flujo());
        if (!bien)
            throw 1;
    }
    // How far a first division's settlement has gone (RegistroListas::EscribirCierre): read, both
    // are set only once both are in, and a byte other than 1 reads as not settled.
    void Cierre(Dato<bool> decidido, Dato<int32_t> etapa)
    {
        if constexpr (kLee)
            RegistroListas::LeerCierre(this->Flujo(), decidido, etapa);
        else
            RegistroListas::EscribirCierre(this->Flujo(), decidido, etapa);
    }
    // A deciding match: its flag byte, the match when present, its date (CDesempateLiga's saved
    // form; a flag byte other than 0 or 1 refuses the record). A closed stream refuses the write.
    void Desempate(Dato<CDesempateLiga> d)
    {
        if constexpr (kLee) {
            d.Leer(this->Flujo());
        } else {
            if (!this->Flujo().IsOpen())
                throw 1;
            d.Escribir(this->Flujo());
        }
    }
    // The first n of a table of deciding matches, in order.
    template <class TDesempate>
    void Desempates(TDesempate* tabla, int n)
    {
        for (int i = 0; i < n; ++i)
            Desempate(tabla[i]);
    }
};

using CEscrituraCompeticion = CPasoCompeticion<CNXOutputStream>;
using CLecturaCompeticion = CPasoCompeticion<CNXInputStream>;
