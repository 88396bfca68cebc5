#pragma once
// Sets and clears environment variables on every platform.

namespace mv::test {

void SetEnvironment(const char* name, const char* value);
void UnsetEnvironment(const char* name);

}  // namespace mv::test
