#pragma once

#include <string>

#include "core/Record.h"

namespace tolmira {

// The envelope of the web API's answers, with a payload of type T or without one.
template <class T = void>
struct DataResponse;

template <>
struct DataResponse<void> {
    std::string Code;     // "0" is success
    std::string Message;  // for the player, when it is not

    static void Members(auto& self, auto&& visit) {
        TOLMIRA_MEMBER(Code);
        TOLMIRA_MEMBER(Message);
    }
};

template <class T>
struct DataResponse : DataResponse<void> {
    T Data{};

    static void Members(auto& self, auto&& visit) {
        DataResponse<void>::Members(self, visit);
        TOLMIRA_MEMBER(Data);
    }
};

}  // namespace tolmira
