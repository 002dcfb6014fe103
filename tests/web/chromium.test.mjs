// The page in chromium: see engine-suite.mjs.
import { testEngine } from "./engine-suite.mjs";

testEngine("chromium");
