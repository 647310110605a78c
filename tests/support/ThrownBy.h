#pragma once

#include <gtest/gtest.h>

#include <typeinfo>

namespace testsupport {

// Runs fn and gives the Error it throws; fails the test and gives `none` when it
// throws none.
template <typename Error, typename Fn>
Error thrownBy(Fn&& fn, Error none)
{
    try {
        fn();
    } catch (const Error& e) {
        return e;
    }
    ADD_FAILURE() << "no " << typeid(Error).name() << " was thrown";
    return none;
}

}  // namespace testsupport
