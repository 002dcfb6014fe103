#!/usr/bin/env node
'use strict';
// The argcalc command: the WebAssembly program beside this folder, under node.
const path = require('node:path');
require('../lib/run.cjs').run(path.join(__dirname, '..', 'argcalc.wasm'), process.argv.slice(2));
