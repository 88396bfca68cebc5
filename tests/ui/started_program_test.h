#pragma once
// The base of the tests that begin with the program started on a store of
// the given identifications.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program_fixture.h"

namespace mv::test {

class StartedProgramTest : public testing::Test {
protected:
    explicit StartedProgramTest(const std::vector<std::string>& identifications)
        : form(&fixture.StartWith(identifications)) {}

    ProgramFixture fixture;
    ui::TForm1* form;
};

}  // namespace mv::test
